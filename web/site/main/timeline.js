// Playing what the module tells: its lists of entries (texts, drawing steps, holds, windows to
// open) in their order, one command of the person at a time.

let busy = 0; // while a list plays, the person's input waits (as during a flash)
let rolling = false; // a roll's dice are announced
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const frame = () => new Promise((r) => requestAnimationFrame(() => r()));
// A task of its own for what follows, so that the browser may paint and take input between
// (ahead of other tasks where the browser can say so).
const nextTask = () => (globalThis.scheduler?.yield ? scheduler.yield() : new Promise((r) => setTimeout(r)));

const fields = {
    messageLabel: (t) => { $("messageLabel").textContent = t; },
    pointsLabel: (t) => { $("pointsLabel").textContent = t; },
    setupAction: (t) => showCaption($("setupAction"), t),
    moneyMessageLabel: (t) => { $("moneyMessageLabel").textContent = t; },
    betBox: (t) => { $("betBox").textContent = t; },
    creditBox: (t) => { $("creditBox").textContent = t; },
};

const openWindow = { review: openReview, rules: openRules, dice: openDice, money: () => openMoney(true) };

async function play(entries) {
    let statisticsClosed = null;
    let telling = Promise.resolve();
    for (const e of entries) {
        switch (e.op) {
        case "text": fields[e.field](e.text); break;
        case "check": $(e.control).setAttribute("aria-checked", String(e.on)); break;
        case "language": applyCaptions(); showTableState(); break;
        case "clear":
            painter(e.surface).clear(e.back);
            if (e.surface === "board") firstBoardShown = false;
            break;
        case "paint": painter(e.surface).paint(e.step); break;
        case "rescale": rescale(e.surface); break;
        case "describe":
            if (e.control === "diceArea" && rolling) announce(e.text);
            $(e.control).setAttribute("aria-description", e.text);
            break;
        case "night": $("window").classList.add("night"); break;
        case "hintEnabled":
            $("hintAction").disabled = !e.on;
            fetchTable();
            break;
        case "hint": showHint(e); break;
        case "hintCleared": $("hintOverlay").hidden = true; break;
        case "hold": {
            // The game says when the hold ends: the holds of one flash keep a beat.
            const end = game.holdEnd(performance.now(), e.ms);
            await frame();
            await sleep(Math.max(0, end - performance.now()));
            break;
        }
        case "statistics":
            // The entries after it (the points label it writes) show while it is open; what
            // follows the window (at the end of a game the settlement and the next game) comes
            // once it is closed.
            statisticsClosed = showStatistics();
            break;
        case "moneyWindow": await openMoney(false); break;
        // A window of the menu bar: modal, and the list ends with it.
        case "open": openWindow[e.window](); break;
        // The game menu's exit, once this command has played.
        case "leave": setTimeout(leave); break;
        // Told in a box of its own over what follows (the next board at a settlement, as the
        // desktop shows it); the list has played once the person has read it.
        case "problem": telling = telling.then(() => tell(e.title, e.text)); break;
        default: console.error(`unknown entry ${e.op}`);
        }
    }
    await telling;
    if (statisticsClosed) {
        await statisticsClosed;
        await play(game.statisticsClosed());
    }
}

// The decimal separator of the person's language, which only the statistics show. It is
// looked up as they first show, as the browser's first number in a language takes a while
// (a tenth of a second and more, which would hold up the first board's answers).
let separatorGiven = false;
function giveSeparator() {
    if (separatorGiven || !game) return;
    game.setDecimalSeparator((1.5).toLocaleString().charAt(1));
    separatorGiven = true;
}

// A command of the person: nothing while another one is still showing.
async function run(command) {
    if (busy || !game) return;
    busy++;
    try {
        await play(command());
        while (repaintDue) {
            repaintDue = false;
            await play(game.repaint());
            for (const surface of Object.keys(oldPictures)) delete oldPictures[surface];
        }
    } finally {
        busy--;
    }
}

// Said by a screen reader as it happens: a roll, the suggested move.
function announce(text) {
    const announcer = $("announcer");
    announcer.textContent = "";
    announcer.textContent = text;
}

function showHint(e) {
    const overlay = $("hintOverlay");
    overlay.textContent = "";
    const { colour, inset } = e.outline;
    for (const [box, kind] of [[e.press, "press"], [e.arrival, "arrival"]]) {
        if (!box) continue;
        const div = document.createElement("div");
        div.className = kind;
        const [l, t, r, b] = box.map((v) => (v / e.extent) * place.board.width);
        Object.assign(div.style, { left: `${l + inset}px`, top: `${t + inset}px`,
            width: `${r - l - 2 * inset}px`, height: `${b - t - 2 * inset}px`,
            borderWidth: `${e.outline[kind]}px`, borderColor: `rgb(${colour.slice(0, 3).join(",")})` });
        overlay.append(div);
    }
    // Its chance in the message line and its description came just before, as a text and a
    // description of the game's; a screen reader is told it at once.
    announce(e.description);
    overlay.hidden = false;
}
