// The window laid out for a phone: the menu bar, the board as large as the screen allows with the
// markers of the rolled columns over it, and the free area below the board (beside it in
// landscape) with the controls and the parts of its picture, each part at a scale of its own:
// the dice and the history as large as the room allows, so that a roll and its column numbers
// read at a glance.

// CSS pixels: the margin round the window's parts (at the board's edges on its side, the
// screen's), the free area's inner margin and the gaps between what it holds, and the
// controls' heights and least width (that of "Tipp: ohne Netz nicht verfügbar" in two lines).
const PHONE = { pad: 8, edge: 4, inner: 6, gap: 6, roll: 48, points: 32, message: 44, controls: 128 };
// The scales of the free area's parts: at most this; the squares at least half their size; on an
// upright phone the board gives way, a pixel of each cell at a time, until the dice and the
// history are at least as large as on the desktop.
const CUTOUT_SCALE = { most: 2.5, squares: 0.5, least: 1, smallest: 0.25 };

const cutoutSize = (part, scale) => [onPixel(part.width * scale), onPixel(part.height * scale)];

// An element at its place on the screen (html.phone's rules in quib.css take these).
function placeAt(element, [left, top, width, height]) {
    for (const [name, value] of Object.entries({ l: left, t: top, w: width, h: height }))
        element.style.setProperty(`--${name}`, `${onPixel(value)}px`);
}

function fitPhone() {
    const W = document.documentElement.clientWidth, H = document.documentElement.clientHeight;
    const { pad, edge } = PHONE, style = $("window").style;
    const set = (name, px) => style.setProperty(`--${name}`, `${px}px`);
    const landscape = W > H;
    const hole = place.board, markers = place.rollMarkers;
    let board = Math.floor(landscape ? Math.min((H - 2 * edge) / (1 + markers.height / hole.width), W / 2)
        : Math.min(W - 2 * pad, 600));
    const menuLeft = landscape ? board + 2 * pad : 0;
    set("menu-left", menuLeft);
    set("menu-top", 0);
    set("menu-width", W - menuLeft);
    // The rows the menu bar's captions take (two on a phone, one on a wider screen) are kept for
    // it from the start, before the captions are there, so that nothing moves as they come; a
    // narrower screen may need more.
    const menu = Math.max($("menuBar").offsetHeight, (W - menuLeft < 640 ? 2 : 1) * 44);
    let laid;
    for (;;) {
        // The markers over the board at the board's scale, each over its column.
        const strip = cutoutSize(markers, board / hole.width)[1];
        const boardTop = landscape ? Math.floor((H - strip - board) / 2) + strip : menu + edge + strip;
        const boardLeft = landscape ? pad : Math.floor((W - board) / 2);
        const panel = landscape ? [menuLeft, menu + pad, W - menuLeft - pad, H - menu - 2 * pad]
            : [pad, boardTop + board + pad, W - 2 * pad, H - boardTop - board - 2 * pad];
        laid = { board, boardLeft, boardTop, strip, panel, area: arrangeArea(panel[2], panel[3]) };
        if (landscape || laid.area.scale >= CUTOUT_SCALE.least || board <= 9 * 24) break;
        board -= 9;
    }
    const { boardLeft, boardTop, strip, panel: [left, top, width, height], area } = laid;
    set("board", board);
    style.setProperty("--board-scale", String(board / hole.width));
    set("board-left", boardLeft);
    set("board-top", boardTop);
    placeAt($("markersCanvas"), [boardLeft, boardTop - strip, board, strip]);
    shownScale.markersCanvas = board / hole.width;
    shownScale.boardCanvas = board / hole.width;
    shownScale.chart = 1;
    for (const [name, px] of Object.entries({ left, top, width, height })) set(`panel-${name}`, px);
    // What the free area holds, in the middle of its height.
    const down = Math.max(0, onPixel((height - area.height) / 2));
    for (const [id, [x, y, w, h]] of Object.entries(area.at)) placeAt($(id), [left + x, top + down + y, w, h]);
    Object.assign(shownScale, area.scales);
}

// The free area's parts and controls at the largest scale at which they fit its room, in rows or
// in columns, whichever takes the larger.
function arrangeArea(width, height) {
    let best = null;
    for (const arrange of [inRows, inColumns]) {
        for (let scale = CUTOUT_SCALE.most; scale >= CUTOUT_SCALE.smallest; scale -= 0.01) {
            const laid = arrange(width, height, scale);
            if (!laid) continue;
            if (!best || laid.scale > best.scale) best = laid;
            break;
        }
    }
    return best || inRows(width, height, CUTOUT_SCALE.smallest, true);
}

// The roll button, the dice and the emblem of a passed move; the points and the message line;
// the history and the squares.
function inRows(width, height, scale, anyway = false) {
    const { inner, gap, roll, points, message, controls } = PHONE;
    const [dw, dh] = cutoutSize(place.dice, scale), [pw, ph] = cutoutSize(place.passEmblem, scale);
    const [hw, hh] = cutoutSize(place.history, scale);
    const left = width - 2 * inner - 2 * gap - dw - pw; // the roll button's and the points' width
    const first = Math.max(roll, dh, ph), last = inner + first + gap + message + gap;
    const room = width - 2 * inner - gap - hw; // beside the history
    const squares = Math.min(scale, room / place.squares.width, hh / place.squares.height);
    const fits = left >= controls && squares >= CUTOUT_SCALE.squares && last + hh + inner <= height;
    if (!fits && !anyway) return null;
    const [qw, qh] = cutoutSize(place.squares, squares), x = inner + left + gap;
    return { scale, height: last + hh + inner,
        scales: { diceCanvas: scale, passCanvas: scale, historyCanvas: scale, squaresCanvas: squares },
        at: {
            rollButton: [inner, inner, left, roll],
            diceCanvas: [x, inner + (first - dh) / 2, dw, dh],
            passCanvas: [width - inner - pw, inner + (first - ph) / 2, pw, ph],
            pointsLabel: [inner, inner + first + gap, left, points],
            messageLabel: [x, inner + first + gap, width - inner - x, message],
            historyCanvas: [inner, last, hw, hh],
            squaresCanvas: [inner + hw + gap + (room - qw) / 2, last + (hh - qh) / 2, qw, qh],
        } };
}

// The dice and the emblem over the history; beside them the roll button, the points, the
// message line and the squares.
function inColumns(width, height, scale) {
    const { inner, gap, roll, points, message, controls } = PHONE;
    const [dw, dh] = cutoutSize(place.dice, scale), [pw, ph] = cutoutSize(place.passEmblem, scale);
    const [hw, hh] = cutoutSize(place.history, scale);
    const first = Math.max(dh, ph), x = inner + hw + gap, right = width - x - inner;
    const stack = roll + gap + points + gap + message + gap; // the controls over the squares
    const squares = Math.min(scale, right / place.squares.width, (height - 2 * inner - stack) / place.squares.height);
    const tall = inner + first + gap + hh + inner;
    if (dw + gap + pw > hw || right < controls || squares < CUTOUT_SCALE.squares || tall > height) return null;
    const [qw, qh] = cutoutSize(place.squares, squares);
    return { scale, height: Math.max(tall, 2 * inner + stack + qh),
        scales: { diceCanvas: scale, passCanvas: scale, historyCanvas: scale, squaresCanvas: squares },
        at: {
            diceCanvas: [inner, inner + (first - dh) / 2, dw, dh],
            passCanvas: [inner + hw - pw, inner + (first - ph) / 2, pw, ph],
            historyCanvas: [inner, inner + first + gap, hw, hh],
            rollButton: [x, inner, right, roll],
            pointsLabel: [x, inner + roll + gap, right, points],
            messageLabel: [x, inner + roll + gap + points + gap, right, message],
            squaresCanvas: [x + (right - qw) / 2, inner + stack, qw, qh],
        } };
}
