// The game's page in headless Chromium, served by Python's http.server on 127.0.0.1: a game
// played with keys and clicks, the language switch, the hint with its fetched table, the money window, the results in
// local storage across a reload, a bad and a good results file and the download, a second tab,
// and play without a network.
// Throughout: no error on the console and no request to any other address.
//
// Usage: node browser_game.mjs SITE WEB
//   SITE  the built site (build-web/site), WEB the folder of web/package.json, whose
//   node_modules `npm ci` filled. Exit status 77 (skipped) when either is missing.
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { serve } from "./serve.mjs";
import { startPageTest } from "./page_test.mjs";

const { site, chromium } = startPageTest("browser_game.mjs");

const problems = [];
let stage = "start";
function expect(what, got, wanted) {
    if (got !== wanted) problems.push(`${stage}: ${what} is ${JSON.stringify(got)}, expected ${JSON.stringify(wanted)}`);
}

const START_LINES = "0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n";
const CLEARED = "0\r\n0\r\n0\r\n10\r\n4990\r\n0\r\n"; // no games, the stake kept
const text = (page, selector) => page.textContent(selector);
const stored = (page) => page.evaluate(() => localStorage.getItem("Quib_.dat"));
// The colour of a drawing area at (x, y) in logical pixels, as "r,g,b".
const colourAt = (page, canvas, x, y) => page.evaluate(([id, x, y]) => {
    const c = document.getElementById(id), ratio = c.width / c.offsetWidth;
    return [...c.getContext("2d").getImageData(Math.floor(x * ratio), Math.floor(y * ratio), 1, 1).data]
        .slice(0, 3).join(",");
}, [canvas, x, y]);
// The points label's and the message line's colours, text on background, as the desktop's
// window sets them.
const labelColours = (page) => page.evaluate(() => ["pointsLabel", "messageLabel"].map((id) => {
    const style = getComputedStyle(document.getElementById(id));
    return `${id === "pointsLabel" ? "points" : "message"} ${style.color} on ${style.backgroundColor}`;
}).join("; "));
const LABEL_COLOURS_BY_DAY = "points rgb(0, 255, 255) on rgb(0, 0, 0); message rgb(255, 0, 0) on rgb(0, 255, 0)";
// The centre of a cell of the bordered board, in the board's logical pixels.
const cellCentre = (column, row) => [(column - 0.5) * 297 / 9, (row - 0.5) * 297 / 9];

function watch(page, base) {
    page.on("console", (m) => {
        if (m.type() === "error" || m.type() === "warning") problems.push(`console: ${m.text()}`);
    });
    page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
    page.on("request", (r) => {
        if (!r.url().startsWith(base) && !r.url().startsWith("blob:")) problems.push(`request to another address: ${r.url()}`);
    });
    page.on("response", (r) => {
        if (r.status() >= 400) problems.push(`HTTP ${r.status()}: ${r.url()}`);
    });
}

async function ready(page) {
    await page.waitForSelector("body[data-ready=yes]", { timeout: 30000 });
}

// Rolls with Enter and passes with the keypad's 5 until the game ends in the statistics window.
async function playToTheEnd(page) {
    for (let turn = 0; turn < 100; ++turn) {
        await page.keyboard.press("Enter");
        const dialog = await page.waitForSelector("#statisticsWindow[open], #messageLabel:not(:empty)",
            { timeout: 10000 });
        if (await dialog.evaluate((d) => d.id === "statisticsWindow")) return;
        if (await page.locator("#statisticsWindow[open]").count()) return;
        if (await text(page, "#messageLabel") !== "") await page.keyboard.press("Numpad5");
    }
    throw new Error("no end of the game within 100 rolls");
}

// The first board, painted from the build's record while the module is held back: the window
// shows and does not answer (it says so), and once the module is there its own board is the
// same, pixel for pixel. At a whole and a fractional pixel ratio, in a browser of its own.
async function firstBoard(base) {
    const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", headless: true,
        args: ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync"] });
    try {
        for (const ratio of [1, 1.5]) {
            stage = `first board at ratio ${ratio}`;
            const context = await browser.newContext({ viewport: { width: 800, height: 600 },
                deviceScaleFactor: ratio });
            // The board's canvas cleared whole: each time a board is painted on it afresh.
            await context.addInitScript(() => {
                const fill = CanvasRenderingContext2D.prototype.fillRect;
                window.boardsPainted = 0;
                CanvasRenderingContext2D.prototype.fillRect = function (x, y, w, h) {
                    const c = this.canvas;
                    if (c.id === "boardCanvas" && x === 0 && y === 0 && w === c.width && h === c.height) ++window.boardsPainted;
                    return fill.call(this, x, y, w, h);
                };
            });
            // The board canvas's size, or "as shown" where it has a device pixel for each of its
            // shown size's (the browser's layout may round that to a 64th of a pixel).
            await context.addInitScript(() => {
                window.shownSize = () => {
                    const c = document.getElementById("boardCanvas"), r = c.getBoundingClientRect();
                    const ratio = devicePixelRatio;
                    const sharp = Math.abs(c.width - r.width * ratio) < 1 && Math.abs(c.height - r.height * ratio) < 1;
                    return sharp ? "as shown" : `${c.width}x${c.height} shown at ${r.width * ratio}x${r.height * ratio}`;
                };
            });
            const page = await context.newPage();
            watch(page, base);
            let release;
            const held = new Promise((ok) => { release = ok; });
            await page.route("**/quib.wasm", async (route) => {
                await held;
                await route.continue();
            });
            await page.goto(`${base}?seed=7`);
            await page.waitForFunction(() => performance.getEntriesByName("quib-board-painted").length > 0);
            const before = await page.evaluate(() => {
                const c = document.getElementById("boardCanvas");
                window.firstBoardPixels = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
                const w = document.getElementById("window");
                return { size: shownSize(), painted: window.boardsPainted, shown: !document.getElementById("stage").hidden,
                    inert: w.inert, busy: w.getAttribute("aria-busy"), cursor: getComputedStyle(document.body).cursor,
                    ready: document.body.dataset.ready ?? "no" };
            });
            // The board's canvas has a pixel for each of the screen's, at the scale it is shown.
            const size = "as shown";
            expect("the board while the module is held", JSON.stringify(before), JSON.stringify(
                { size, painted: 1, shown: true, inert: true, busy: "true", cursor: "progress", ready: "no" }));
            // A click on the roll button meanwhile is not taken: no roll follows.
            const roll = await page.evaluate(() => {
                const r = document.getElementById("rollButton").getBoundingClientRect();
                return [r.x + r.width / 2, r.y + r.height / 2];
            });
            await page.mouse.click(...roll);
            release();
            await ready(page);
            const after = await page.evaluate(() => {
                const c = document.getElementById("boardCanvas");
                const now = c.getContext("2d").getImageData(0, 0, c.width, c.height).data, was = window.firstBoardPixels;
                let differing = 0;
                for (let k = 0; k < now.length; k += 4)
                    differing += now[k] !== was[k] || now[k + 1] !== was[k + 1] || now[k + 2] !== was[k + 2] || now[k + 3] !== was[k + 3];
                const w = document.getElementById("window");
                return { size: shownSize(), differing, painted: window.boardsPainted, inert: w.inert,
                    cursor: getComputedStyle(document.body).cursor };
            });
            // The module's board is the first one: it is not painted again.
            expect("the module's board against the first", JSON.stringify(after),
                JSON.stringify({ size, differing: 0, painted: 1, inert: false, cursor: "auto" }));
            expect("the message line", await text(page, "#messageLabel"), "Würfeln Sie endlich");
            await context.close();
        }
    } finally {
        await browser.close();
    }
}

const { server, base } = await serve(site);
const profile = mkdtempSync(join(tmpdir(), "quib-chromium-"));
let context;
try {
    // A fresh profile, and none of Chromium's own connections (this machine has no network).
    context = await chromium.launchPersistentContext(profile, {
        executablePath: "/usr/bin/chromium",
        headless: true,
        viewport: { width: 800, height: 600 },
        args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync"],
    });
    // The zlib streams the page's own thread inflates, counted: the tables' go to a worker.
    await context.addInitScript(() => {
        const Inflate = globalThis.DecompressionStream;
        window.inflatedOnPage = 0;
        globalThis.DecompressionStream = class extends Inflate {
            constructor(...args) {
                super(...args);
                ++window.inflatedOnPage;
            }
        };
    });
    const page = context.pages()[0] ?? await context.newPage();
    watch(page, base);

    await firstBoard(base);

    // A new sitting: the roll prompt, the start results written at once, no hint before a roll.
    stage = "start";
    await page.goto(`${base}?seed=7`);
    await ready(page);
    expect("the message line", await text(page, "#messageLabel"), "Würfeln Sie endlich");
    expect("the stored results", await stored(page), START_LINES);
    expect("the hint entry off", await page.isDisabled("#hintAction"), true);
    expect("the labels' colours", await labelColours(page), LABEL_COLOURS_BY_DAY);
    expect("the board", await page.getAttribute("#board", "aria-description"),
        "Quib in Spalte 5, Reihe 9; Steine: Spalte 1 Reihe 1, Spalte 2 Reihe 2, Spalte 3 Reihe 3, " +
        "Spalte 4 Reihe 4, Spalte 5 Reihe 5, Spalte 6 Reihe 4, Spalte 7 Reihe 3, Spalte 8 Reihe 2, Spalte 9 Reihe 1");

    // The painter: every kind of step, drawn and drawn again in the background colour, leaves
    // no pixel changed, at whole and fractional pixel ratios (the game erases that way).
    stage = "painter";
    const traces = await page.evaluate(() => {
        const steps = [
            { kind: "line", width: 3, at: [7, 260, 150, 260] },
            { kind: "line", width: 1, at: [10.5, 10, 100, 47.25] },
            { kind: "box", width: 4, at: [20, 20, 30.5, 41] },
            { kind: "box", width: 1, filled: true, at: [60, 60, 20, 20] },
            { kind: "ellipse", width: 3, filled: true, at: [100, 100, 24, 24] },
            { kind: "ellipse", width: 1, at: [150, 100, 4, 6] },
            { kind: "arc", width: 1, startAngle: 5133, spanAngle: 1448, at: [200, 100, 40, 40] },
            { kind: "text", width: 1, fontSize: 8.25, bold: true, at: [3, 300, 0, 0], text: "Lurev'sche Würfel" },
        ];
        const back = [0, 255, 0, 255], ink = [128, 0, 128, 255], found = [];
        for (const ratio of [1, 1.5, 2, 3]) {
            const canvas = document.createElement("canvas");
            canvas.width = Math.round(497 * ratio);
            canvas.height = Math.round(405 * ratio);
            const p = new QuibPainter.CanvasPainter(canvas, 497, 405);
            const changed = () => {
                const d = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
                let n = 0;
                for (let k = 0; k < d.length; k += 4) n += d[k] !== 0 || d[k + 1] !== 255 || d[k + 2] !== 0;
                return n;
            };
            p.clear(back);
            for (const step of steps) {
                p.paint({ ...step, pen: ink, fill: ink });
                const painted = changed();
                p.paint({ ...step, pen: back, fill: back });
                const left = changed();
                if (painted === 0 || left !== 0) found.push(`ratio ${ratio} ${step.kind}: ${painted} painted, ${left} left`);
            }
        }
        return found;
    });
    expect("the traces", traces.join("; "), "");

    // Which device pixels a step paints, and what the typeface measures, as the desktop has it:
    // a band's centre on its right edge is in, on its left edge out; a thin outline is one
    // pixel wide through the pixels that hold its points.
    const pixels = await page.evaluate(() => {
        const cases = [
            // step, ratio, the device row looked at
            [{ kind: "line", width: 3, at: [10, 0, 10, 20] }, 1, 5],
            [{ kind: "line", width: 3, at: [10, 0, 10, 20] }, 2, 10],
            [{ kind: "box", width: 1, at: [5, 5, 10, 10] }, 1, 10],
            [{ kind: "box", width: 1, at: [5, 5, 10, 10] }, 1, 5],
            [{ kind: "line", width: 1, at: [2.5, 3, 2.5, 3] }, 1, 3],
            [{ kind: "line", width: 2, at: [2.5, 3, 2.5, 3] }, 1, 3],
        ];
        return cases.map(([step, ratio, row]) => {
            const canvas = document.createElement("canvas");
            canvas.width = canvas.height = 40 * ratio;
            const p = new QuibPainter.CanvasPainter(canvas, 40, 40);
            p.clear([255, 255, 255, 255]);
            p.paint({ pen: [0, 0, 0, 255], fill: [0, 0, 0, 255], ...step });
            const d = canvas.getContext("2d").getImageData(0, row, canvas.width, 1).data;
            const columns = [];
            for (let i = 0; i < canvas.width; ++i) if (d[4 * i] === 0) columns.push(i);
            return columns.length > 2 && columns.every((c, k) => k === 0 || c === columns[k - 1] + 1)
                ? `${columns[0]}-${columns.at(-1)}` : columns.join(",");
        }).join(" | ");
    });
    expect("the painted columns", pixels, "9-11 | 17-22 | 5,15 | 5-15 | 2 | ");

    // A canvas that shows a part of its drawing area (as a phone shows the free area) holds
    // exactly the pixels of that part of the whole at its ratio, figures across its edges and
    // texts too (the parts' sizes give whole pixels at these ratios).
    const parts = await page.evaluate(() => {
        const ink = [128, 0, 128, 255], back = [0, 255, 0, 255];
        const steps = [
            { kind: "box", width: 4, at: [20, 20, 100, 100] },
            { kind: "line", width: 3, at: [7, 160, 7, 263] },
            { kind: "ellipse", width: 1, at: [266, 349, 4, 4] },
            { kind: "arc", width: 1, startAngle: 5133, spanAngle: 1448, at: [418, 380, 24, 24] },
            { kind: "text", width: 1, fontSize: 8.25, bold: true, at: [12, 265, 0, 0], text: " 1  2  3 " },
            { kind: "text", width: 1, fontSize: 14, bold: true, at: [3, 0, 0, 0], text: "Lurev'sche Würfel" },
        ].map((step) => ({ ...step, pen: ink, fill: ink }));
        const found = [];
        for (const ratio of [1.5, 5.25]) {
            const whole = document.createElement("canvas");
            [whole.width, whole.height] = [500 * ratio, 408 * ratio];
            const all = new QuibPainter.CanvasPainter(whole, 500, 408);
            all.clear(back);
            for (const step of steps) all.paint(step);
            for (const [left, top, width, height] of [[18, 18, 108, 106], [5, 160, 148, 120], [428, 370, 28, 32]]) {
                const canvas = document.createElement("canvas");
                [canvas.width, canvas.height] = [Math.round(width * ratio), Math.round(height * ratio)];
                const part = new QuibPainter.CanvasPainter(canvas, width, height, left, top);
                part.clear(back);
                for (const step of steps) part.paint(step);
                const [ox, oy] = part.origin;
                const shown = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
                const there = whole.getContext("2d").getImageData(ox, oy, canvas.width, canvas.height).data;
                let differing = 0, inked = 0;
                for (let k = 0; k < shown.length; k += 4) {
                    differing += shown[k] !== there[k] || shown[k + 1] !== there[k + 1] || shown[k + 2] !== there[k + 2];
                    inked += shown[k] === 128;
                }
                if (differing || !inked) found.push(`ratio ${ratio}, the part at ${left}, ${top}: ${differing} differing, ${inked} inked`);
            }
        }
        return found;
    });
    expect("the parts against the whole", parts.join("; "), "");
    const measured = await page.evaluate(() => [8.25, 10, 12, 14].map((points) => {
        const m = QuibPainter.metrics(points, false), b = QuibPainter.metrics(points, true);
        return [m.ascent, m.lineSpacing, m.averageCharWidth, b.averageCharWidth].map((v) => v.toFixed(3)).join(" ");
    }).join(" | "));
    expect("the metrics", measured, "10.203 12.797 5.578 6.297 | 12.063 15.125 6.594 7.453 | " +
        "14.859 18.641 8.109 9.172 | 17.641 22.125 9.625 10.875");

    // The board as the module draws it: the Quib red, a chip blue, an empty cell in the board's colour.
    stage = "board";
    expect("the Quib's cell", await colourAt(page, "boardCanvas", ...cellCentre(5, 9)), "255,0,0");
    expect("a chip's cell", await colourAt(page, "boardCanvas", ...cellCentre(5, 5)), "0,0,255");
    expect("an empty cell", await colourAt(page, "boardCanvas", ...cellCentre(5, 7)), "255,0,255");

    // A roll by mouse, then the hint, once the page has fetched the board's table: its chance
    // in the message line's place and its outline on the board, until the next action.
    stage = "roll and hint";
    await page.waitForSelector("body[data-tables~=y_border]", { timeout: 20000 });
    expect("the streams inflated on the page's thread", await page.evaluate(() => window.inflatedOnPage), 0);
    await page.click("#rollButton");
    expect("the message line", await text(page, "#messageLabel"), "Sie müssen ziehen");
    expect("the hint entry on", await page.isDisabled("#hintAction"), false);
    await page.click("#hintAction");
    const chance = await text(page, "#messageLabel");
    if (!/^Gewinnchance \d+ %$/.test(chance)) problems.push(`${stage}: the hint shows "${chance}"`);
    expect("the hint's outline shown", await page.isVisible("#hintOverlay .press"), true);
    const told = await page.getAttribute("#hintOverlay", "aria-description");
    if (!/^Tipp: (nach Spalte \d, Reihe \d|den Zug auslassen); Gewinnchance \d+ %$/.test(told))
        problems.push(`${stage}: the hint is described as "${told}"`);

    // A tap on the Quib's own cell passes: the board reports it by its place on the board.
    stage = "tap";
    const [, column, row] = /Quib in Spalte (\d+), Reihe (\d+)/
        .exec(await page.getAttribute("#board", "aria-description"));
    const board = await page.locator("#boardCanvas").boundingBox();
    await page.mouse.click(board.x + board.width * (column - 0.5) / 9, board.y + board.height * (row - 0.5) / 9);
    expect("the message line", await text(page, "#messageLabel"), "Würfeln Sie endlich");
    expect("the hint's outline hidden", await page.isHidden("#hintOverlay"), true);

    // The language switch by its access key: every caption, the message line, and back.
    stage = "language";
    await page.keyboard.press("Alt+e");
    expect("the message line", await text(page, "#messageLabel"), "Play dice");
    expect("the menu bar", (await text(page, "#menuBar")).replace(/\s+/g, " ").trim(),
        "game new review download results load results ... exit options borderless T-Setting up statistics rules Lurev'ian Dice Money german hint");
    expect("the roll button", await text(page, "#rollButton"), "Throw Dice");

    // A click on the free area: the night colours.
    stage = "night";
    await page.click("#areaCanvas", { position: { x: 200, y: 390 } });
    expect("the free area", await colourAt(page, "areaCanvas", 200, 390), "0,0,128");
    // The points label keeps its colours; the message line takes the night's background.
    expect("the labels' colours", await labelColours(page),
        LABEL_COLOURS_BY_DAY.replace("message rgb(255, 0, 0) on rgb(0, 255, 0)", "message rgb(255, 0, 0) on rgb(0, 0, 128)"));

    // Another pixel ratio (the window moved to another screen, a zoom): the canvases are made
    // anew at the new ratio and drawn again, the board and the night's free area as they were.
    stage = "a new pixel ratio";
    const cdp = await page.context().newCDPSession(page);
    const shownBoard = () => page.evaluate(() => document.getElementById("boardCanvas").width);
    const before = await shownBoard();
    const size = page.viewportSize();
    // (A little narrower too: headless Chromium tells the page of an emulated ratio only with a resize.)
    await cdp.send("Emulation.setDeviceMetricsOverride",
        { width: size.width - 10, height: size.height, deviceScaleFactor: 2.5, mobile: false });
    await page.waitForFunction((w) => document.getElementById("boardCanvas").width > w && !window.busy, before);
    expect("the Quib's cell", await colourAt(page, "boardCanvas", ...cellCentre(column, row)), "255,0,0");
    expect("an empty cell", await colourAt(page, "boardCanvas", ...cellCentre(5, 7)), "255,0,255");
    expect("the free area", await colourAt(page, "areaCanvas", 200, 390), "0,0,128");
    // Back to the page's own size and ratio (as the test's viewport set them: the window's scale
    // follows the page's size too).
    await cdp.send("Emulation.setDeviceMetricsOverride",
        { width: size.width, height: size.height, deviceScaleFactor: 1, mobile: false });
    await page.waitForFunction((w) => document.getElementById("boardCanvas").width === w && !window.busy, before);
    expect("the Quib's cell at the ratio before", await colourAt(page, "boardCanvas", ...cellCentre(column, row)), "255,0,0");

    // The money window by its access key: the bet raised twice, lowered once; OK closes it.
    stage = "money";
    await page.keyboard.press("Alt+m");
    await page.waitForSelector("#moneyWindow[open]");
    expect("the captions", [await text(page, "#betLabel"), await text(page, "#creditLabel"), await text(page, "#betButton")].join("|"), "bet|credit|click");
    await page.click("#betButton");
    await page.keyboard.press("+");
    await page.click("#betButton", { button: "right" });
    expect("the bet", await text(page, "#betBox"), "10");
    expect("the credit", await text(page, "#creditBox"), "5000");
    await page.keyboard.press("Escape");
    expect("the money window closed", await page.locator("#moneyWindow[open]").count(), 0);

    // A game to its end: the statistics window as it opens, then the money window beside the game.
    stage = "a whole game";
    await playToTheEnd(page);
    await page.waitForSelector("#statisticsWindow[open]");
    const values = await page.$$eval("#statisticsWindow .value", (v) => v.map((e) => e.textContent));
    const captions = await page.$$eval("#statisticsWindow .caption", (v) => v.map((e) => e.textContent));
    expect("the statistics", values.join("|"), " 0| 1| 1|.00|");
    expect("the captions", captions.join("|"), "won games|lost games|total games|percent|points");
    expect("the message line", await text(page, "#messageLabel"), "You lost !");
    expect("the points label", await text(page, "#pointsLabel"), "");
    await page.click("#statisticsOk");
    await page.waitForSelector("#moneyWindow[open]");
    expect("the credit after the lost bet", await text(page, "#creditBox"), "4990");
    await page.click("#moneyOk");
    expect("the message line of the new game", await text(page, "#messageLabel"), "Play dice");
    // Written as soon as the game is settled, as the desktop writes its file.
    expect("the stored results after the settled game", await stored(page),
        "0\r\n1\r\n1\r\n10\r\n4990\r\n0\r\n");

    // A reload is a leaving: the results are written, and the new sitting has them.
    stage = "reload";
    await page.reload();
    await ready(page);
    expect("the stored results", await stored(page), "0\r\n1\r\n1\r\n10\r\n4990\r\n0\r\n");
    await page.click("#optionsMenu");
    await page.click("#statisticsAction");
    await page.waitForSelector("#statisticsWindow[open]");
    expect("the statistics", (await page.$$eval("#statisticsWindow .value", (v) => v.map((e) => e.textContent))).join("|"),
        " 0| 1| 1|.00|");
    // Its clear button, by its access key: the results are written at once.
    await page.keyboard.press("Alt+l");
    expect("the cleared statistics", (await page.$$eval("#statisticsWindow .value", (v) => v.map((e) => e.textContent))).join("|"),
        " 0| 0| 0|000|000");
    expect("the stored results after the clear", await stored(page), CLEARED);
    await page.keyboard.press("Escape");

    // A bad results file is refused with the reason; the results in use stay.
    stage = "bad file";
    const bad = join(profile, "Quib_.dat");
    writeFileSync(bad, "1\r\n2\r\nthree\r\n");
    await page.setInputFiles("#resultsFile", bad);
    await page.waitForSelector("#messageBox[open]");
    expect("the message", await text(page, "#messageBoxText"),
        "Die Ergebnisdatei \"Quib_.dat\" enthält keine gültigen Ergebnisse (Zeile 3: keine ganze Zahl).");
    await page.click("#messageBoxOk");
    expect("the stored results", await stored(page), CLEARED);

    // A good one is taken and written in the file's own form; the game menu downloads it again.
    stage = "good file";
    const good = join(profile, "good.dat");
    writeFileSync(good, "3\n1\n4\n0\n5000\n7\n");
    await page.setInputFiles("#resultsFile", good);
    const LOADED = "3\r\n1\r\n4\r\n0\r\n5000\r\n7\r\n";
    await page.waitForFunction((want) => localStorage.getItem("Quib_.dat") === want, LOADED, { timeout: 5000 })
        .catch(() => {});
    expect("the stored results", await stored(page), LOADED);
    await page.click("#gameMenu");
    const [download] = await Promise.all([page.waitForEvent("download"), page.click("#downloadAction")]);
    expect("the download's name", download.suggestedFilename(), "Quib_.dat");
    expect("the download", readFileSync(await download.path(), "latin1"), LOADED);

    // A second tab is told that the results are kept by the first, and plays without them.
    stage = "second tab";
    const second = await context.newPage();
    watch(second, base);
    await second.goto(base);
    await second.waitForSelector("#messageBox[open]");
    expect("the message", await text(second, "#messageBoxText"),
        "Die Ergebnisse in \"Quib_.dat\" führt ein anderes Quib-Fenster. Dieses Fenster spielt ohne sie: " +
        "Seine Partien zählen nur, solange es offen ist, und werden nicht gespeichert.");
    await second.click("#messageBoxOk");
    await ready(second);
    await second.close();
    expect("the stored results", await stored(page), LOADED);

    // Without a network the kept site still plays.
    stage = "offline";
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    await page.reload();
    await ready(page);
    expect("the message line", await text(page, "#messageLabel"), "Würfeln Sie endlich");
    await context.setOffline(false);
} catch (e) {
    problems.push(`${stage}: ${e.stack || e}`);
} finally {
    await context?.close();
    server.kill();
    rmSync(profile, { recursive: true, force: true });
}

for (const p of problems) console.log(p);
console.log(problems.length ? `failed: ${problems.length} problems` : "passed");
process.exit(problems.length ? 1 : 0);
