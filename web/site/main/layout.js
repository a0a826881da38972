// The window laid out for the screen: scaled to fill it, laid out anew on a phone, and its
// canvases kept as sharp as they are shown.

// Each canvas with the device pixels the screen shows it on (the device's pixel ratio times the
// scale it is shown at, its edges where the browser puts them), so that every device pixel is
// one of the canvas: the same steps draw each area at its own scale.
// A canvas made anew is blank: the module draws every area again from its record, once the
// list that plays has ended.
let layoutScale = 1;
// The scale each canvas is shown at, by its id: CSS pixels for each of its logical pixels.
const shownScale = { areaCanvas: 1, boardCanvas: 1, chart: 1 };
let laidOutForPhone = false;
let repaintDue = false;
const oldPictures = {}; // each canvas made anew: its picture before, until the module repaints it
let firstBoardShown = false; // the board's canvas holds the first board, as the build recorded it

// The canvases a drawing area shows on: on a phone the free area's parts.
function canvasesOf(surface) {
    return surface === "area" && laidOutForPhone ? Object.keys(areaCutouts) : [surfaces[surface][0]];
}
// A canvas's size in logical pixels.
function logicalSize(id) {
    if (areaCutouts[id]) return [areaCutouts[id].width, areaCutouts[id].height];
    return Object.values(surfaces).find(([of]) => of === id).slice(1);
}

function sharpen() {
    let boardAnew = false;
    const ratio = window.devicePixelRatio || 1;
    for (const surface of Object.keys(surfaces)) {
        for (const id of canvasesOf(surface)) {
            const canvas = $(id);
            if (!canvas) continue; // a window that the page has not reached yet (at the first board)
            const [width, height] = logicalSize(id), scale = ratio * shownScale[id];
            const [w, h] = devicePixels(canvas) || [Math.round(width * scale), Math.round(height * scale)];
            if (canvas.width === w && canvas.height === h) continue;
            if (game && canvas.width && canvas.height && !oldPictures[id]) oldPictures[id] = copyOf(canvas);
            canvas.width = w;
            canvas.height = h;
            repaintDue = true;
            boardAnew ||= surface === "board";
        }
    }
    // The free area's canvases not shown now are emptied: they are made anew as they show again.
    const shown = canvasesOf("area");
    for (const id of ["areaCanvas", ...Object.keys(areaCutouts)]) {
        const canvas = $(id);
        if (!shown.includes(id) && (canvas.width || canvas.height)) canvas.width = canvas.height = 0;
    }
    if (boardAnew) firstBoardShown = false;
    // Until the module has taken over, a board's canvas made anew shows the first board again
    // (once the window shows: before, its start paints it).
    if (boardAnew && !game && !$("stage").hidden) paintFirstBoard();
    if (repaintDue && game && !busy) run(() => []);
}

// The device pixels the screen shows a canvas on: its edges each on the nearest pixel's edge.
function devicePixels(canvas) {
    const r = canvas.getBoundingClientRect(), ratio = window.devicePixelRatio || 1;
    if (!r.width || !r.height) return null;
    const span = (from, to) => Math.round(to * ratio) - Math.round(from * ratio);
    return [span(r.left, r.right), span(r.top, r.bottom)];
}

function copyOf(canvas) {
    const copy = document.createElement("canvas");
    copy.width = canvas.width;
    copy.height = canvas.height;
    copy.getContext("2d").drawImage(canvas, 0, 0);
    return copy;
}

// A drawing area whose steps the module no longer keeps: its old picture, scaled to the new
// canvas.
function rescale(surface) {
    for (const id of canvasesOf(surface)) {
        const old = oldPictures[id], canvas = $(id);
        if (!old || !canvas.width || !canvas.height) continue;
        const context = canvas.getContext("2d");
        context.save();
        context.setTransform(1, 0, 0, 1, 0, 0);
        context.imageSmoothingEnabled = true;
        context.drawImage(old, 0, 0, canvas.width, canvas.height);
        context.restore();
    }
}

// The whole window at the largest scale at which it fits the screen, with a margin round it,
// in its middle; on a touch screen or a phone's width, laid out anew for it.
const phoneScreen = matchMedia("(pointer: coarse), (max-width: 480px)");
// A length in CSS pixels at whole device pixels.
const onPixel = (px) => Math.round(px * (window.devicePixelRatio || 1)) / (window.devicePixelRatio || 1);
const MENU_BAR_HEIGHT = 20, MARGIN = 8; // CSS px at scale 1, as quib.css lays the window out
function fitToScreen() {
    laidOutForPhone = phoneScreen.matches;
    document.documentElement.classList.toggle("phone", laidOutForPhone);
    if (laidOutForPhone) fitPhone();
    else fitWindow();
    // The windows open follow the main window's scale.
    for (const dialog of document.querySelectorAll("dialog[open]")) fitDialog(dialog);
    sharpen();
    if ($("reviewWindow")?.open) showReviewDecision(reviewCount ? game.reviewShown() : null);
}

// A screen of exactly the window's size and the margin round it shows the window at scale 1.
// The window's corner stands on a device pixel, so that its pictures stand on the screen's.
function fitWindow() {
    const W = document.documentElement.clientWidth, H = document.documentElement.clientHeight;
    const width = place.freeArea.width, height = MENU_BAR_HEIGHT + place.freeArea.height;
    layoutScale = Math.max(0.1, Math.min((W - 2 * MARGIN) / width, (H - 2 * MARGIN) / height));
    const style = document.documentElement.style;
    style.setProperty("--scale", String(layoutScale));
    style.setProperty("--stage-left", `${onPixel(Math.max(0, (W - width * layoutScale) / 2))}px`);
    style.setProperty("--stage-top", `${onPixel(Math.max(0, (H - height * layoutScale) / 2))}px`);
    Object.assign(shownScale, { areaCanvas: layoutScale, boardCanvas: layoutScale, chart: layoutScale });
}
