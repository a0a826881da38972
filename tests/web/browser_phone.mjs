// The game's page on large screens, phones and at the desktop's size, in headless Chromium: on
// large screens the window's scale and place and its sharpness; at 390 x 844 and
// 844 x 390 (ratio 3, touch) a game played by taps, with the bet lowered, the hint, the language
// switch; at every size each window and menu opened and closed, with nothing of them outside
// the screen, their text and what is pressed measured on the page, and axe-core's checks.
// Throughout: no error on the console.
//
// Usage: node browser_phone.mjs SITE WEB
//   SITE  the built site (build-web/site), WEB the folder of web/package.json, whose
//   node_modules `npm ci` filled. Exit status 77 (skipped) when either is missing.
import { serve } from "./serve.mjs";
import { startPageTest } from "./page_test.mjs";

const { site, chromium, require } = startPageTest("browser_phone.mjs", ["SITE", "WEB"], ["axe-core"]);
const AXE = require.resolve("axe-core/axe.min.js");

// The sizes: a phone upright and on its side (a game played on both), a small phone, and the
// desktop's size, where the page is the desktop's window and only axe-core's checks apply. The
// board's cells are at least `cell` CSS px wide; a die's face (its nine pips' square) is at
// least `face` CSS px wide and the column numbers under the history `numbers` px high (on the
// small phone at least as on the desktop).
const SIZES = [
    { name: "390x844", width: 390, height: 844, touch: true, cell: 40, face: 32, numbers: 16, play: true },
    { name: "844x390", width: 844, height: 390, touch: true, cell: 40, face: 32, numbers: 16, play: true },
    { name: "360x640", width: 360, height: 640, touch: true, face: 20, numbers: 11 },
    { name: "800x600", width: 800, height: 600, touch: false },
];

// Screens larger than the window, each reached by a resize of the page: the window as large as
// the screen holds it with a margin of 8 CSS px,
// limited by the screen's height or width, in the screen's middle; at the window's own size and
// margin, scale 1 (which the same-picture test takes).
const LARGE = [
    { name: "1920x1080", width: 1920, height: 1080, ratio: 1, fills: "height" },
    { name: "1280x720 at ratio 2", width: 1280, height: 720, ratio: 2, fills: "height" },
    { name: "1000x1400", width: 1000, height: 1400, ratio: 1.5, fills: "width" },
    { name: "the window's size", width: 513, height: 441, ratio: 1, fills: "both" },
];

// Each window and menu: what is pressed to open it, what it is, what is pressed to close it.
const BAD_FILE = { name: "Quib_.dat", mimeType: "text/plain", buffer: Buffer.from("no results\r\n") };
const WINDOWS = [
    { name: "game menu", open: ["#gameMenu"], shows: "#gameMenu + .entries", close: "#gameMenu" },
    { name: "options menu", open: ["#optionsMenu"], shows: "#optionsMenu + .entries", close: "#optionsMenu" },
    { name: "rules", open: ["#rulesAction"], shows: "#rulesWindow", close: "#rulesClose" },
    { name: "dice", open: ["#diceAction"], shows: "#diceWindow", close: "#diceClose" },
    { name: "statistics", open: ["#optionsMenu", "#statisticsAction"], shows: "#statisticsWindow",
        close: "#statisticsOk" },
    { name: "money", open: ["#moneyAction"], shows: "#moneyWindow", close: "#moneyClose" },
    { name: "money rules", open: ["#moneyAction", "#moneyRulesAction"], shows: "#moneyRulesWindow",
        close: "#moneyRulesClose" },
    { name: "review", open: ["#gameMenu", "#reviewAction"], shows: "#reviewWindow", close: "#reviewClose" },
    { name: "message box", open: [BAD_FILE], shows: "#messageBox", close: "#messageBoxOk" },
];

// axe-core's colour contrast is not asked of the colours the game is described with: its
// message line (red on green by day, on dark blue by night), the won games in red, and the money
// window's red bet button at the desktop's size. Every other check holds everywhere.
const OWN_COLOURS = ["#messageLabel", "#statisticsWonCaption", "#statisticsWonLabel", "#betButton"];

const problems = [];
let stage = "start";
const fail = (what) => problems.push(`${stage}: ${what}`);
function expect(what, got, wanted) {
    if (JSON.stringify(got) !== JSON.stringify(wanted))
        fail(`${what} is ${JSON.stringify(got)}, expected ${JSON.stringify(wanted)}`);
}

// Presses an element in its middle: a tap on a touch screen, a click otherwise. A file given
// instead is loaded as the results (a bad one brings the message box).
async function press(page, size, what) {
    if (typeof what !== "string") return page.setInputFiles("#resultsFile", what);
    const box = await page.locator(what).boundingBox();
    if (!box) throw new Error(`${what} is not shown`);
    const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
    if (size.touch) await page.touchscreen.tap(x, y);
    else await page.mouse.click(x, y);
}

// The cell (column, row) of the bordered board in CSS pixels of the page.
async function cellCentre(page, column, row) {
    const r = await page.locator("#boardCanvas").boundingBox();
    return [r.x + (column - 0.5) * r.width / 9, r.y + (row - 0.5) * r.height / 9];
}
async function quibAt(page) {
    const told = await page.getAttribute("#board", "aria-description");
    return /(\d+)\D+(\d+)/.exec(told).slice(1, 3).map(Number);
}
const idle = (page) => page.waitForFunction(() => !document.body.classList.contains("starting"));
const settle = (page) => page.waitForTimeout(400);

// On a phone: what lies outside the screen, text under 16 CSS px and targets under 44 x 44, within
// the window and whatever shows over it; content that scrolls inside a box of its own is that
// box's. (At the desktop's size the page is the desktop's window, the money rules window below it.)
function measure() {
    const found = [];
    const name = (el) => el.id ? `#${el.id}` : `${el.tagName.toLowerCase()}.${el.className}`;
    const scrolls = (el) => ["auto", "scroll"].includes(getComputedStyle(el).overflowY) &&
        el.scrollHeight > el.clientHeight + 1;
    const scopes = [document.getElementById("window"), ...document.querySelectorAll("dialog[open]")];
    for (const scope of scopes) {
        for (const el of [scope, ...scope.querySelectorAll("*")]) {
            if (!el.checkVisibility({ visibilityProperty: true }) || el.closest(".unseen")) continue;
            const r = el.getBoundingClientRect();
            if (r.width === 0 || r.height === 0) continue;
            let inner = false;
            for (let p = el.parentElement; p && p !== scope.parentElement; p = p.parentElement)
                if (scrolls(p)) inner = true;
            if (!inner && (r.left < -0.5 || r.top < -0.5 || r.right > innerWidth + 0.5 || r.bottom > innerHeight + 0.5))
                found.push(`${name(el)} lies outside the screen (${[r.left, r.top, r.right, r.bottom].map(Math.round)})`);
            const ownText = [...el.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim());
            const fontSize = parseFloat(getComputedStyle(el).fontSize);
            if (ownText && fontSize < 16) found.push(`${name(el)} has text of ${fontSize} px`);
            const target = el.matches("button, [role=menuitem], [role=menuitemcheckbox], textarea");
            if (target && !el.disabled && (r.width < 44 || r.height < 44))
                found.push(`${name(el)} is ${Math.round(r.width)} x ${Math.round(r.height)} to press`);
        }
    }
    return found;
}

async function check(page, size, what) {
    if (size.touch) for (const p of await page.evaluate(measure)) fail(`${what}: ${p}`);
    await page.addScriptTag({ path: AXE });
    const violations = await page.evaluate(async () =>
        (await axe.run(document, { resultTypes: ["violations"] })).violations.map((v) =>
            ({ id: v.id, targets: v.nodes.map((n) => n.target.join(" ")) })));
    for (const v of violations) {
        const targets = v.id === "color-contrast" ? v.targets.filter((t) => !OWN_COLOURS.includes(t)) : v.targets;
        if (targets.length) fail(`${what}: axe-core's ${v.id} at ${targets.join(", ")}`);
    }
}

// On a phone, measured on the page: a die's face (the nine pips' square, 20 of the free area's
// 495 window units across its 497 logical px), the column numbers' font (8.25 points, 11 logical
// px), the canvases with a pixel for each of the screen's (those that have not), and how far the
// markers' strip stands from the board's left and right edges.
function readTheRoll() {
    const box = (id) => document.getElementById(id).getBoundingClientRect();
    const scale = (id, part) => box(id).width / part.width;
    const notSharp = ["boardCanvas", "markersCanvas", "diceCanvas", "passCanvas", "historyCanvas", "squaresCanvas"].filter((id) => {
        const c = document.getElementById(id), r = box(id);
        return Math.abs(c.width - r.width * devicePixelRatio) >= 1 || Math.abs(c.height - r.height * devicePixelRatio) >= 1;
    });
    const [board, markers] = [box("boardCanvas"), box("markersCanvas")];
    return { face: ((20 * 497) / 495) * scale("diceCanvas", place.dice), numbers: 11 * scale("historyCanvas", place.history),
        notSharp, markers: [Math.round(markers.left - board.left), Math.round(markers.right - board.right)] };
}

// Each window opened and closed by presses: it shows, passes the checks, and closes.
async function windows(page, size) {
    for (const w of WINDOWS) {
        for (const step of w.open) {
            await press(page, size, step);
            await settle(page);
        }
        expect(`${w.name} shown`, await page.locator(w.shows).isVisible(), true);
        await check(page, size, w.name);
        await press(page, size, w.close);
        await settle(page);
        expect(`${w.name} closed`, await page.locator(w.shows).isVisible(), false);
    }
}

// The window on large screens: its place and scale, every canvas a device pixel for each of the
// screen's (at ratio 1 the screen shows the board's canvas pixel for pixel: drawn at the scale it
// is shown, not enlarged), and the statistics window with its chart at the window's scale.
async function largeScreens(browser, base) {
    for (const screen of LARGE) {
        stage = `large screen ${screen.name}`;
        const context = await browser.newContext({ viewport: { width: 800, height: 600 }, deviceScaleFactor: screen.ratio });
        const page = await context.newPage();
        page.on("pageerror", (e) => fail(`page error: ${e.message}`));
        await page.goto(`${base}?seed=7`);
        await page.waitForSelector("body[data-ready=yes]", { timeout: 30000 });
        await page.setViewportSize({ width: screen.width, height: screen.height });
        await page.waitForFunction((w) => innerWidth === w && !busy, screen.width);
        await settle(page);
        const shown = await page.evaluate(() => {
            const box = (id) => document.getElementById(id).getBoundingClientRect();
            const sharp = (id) => {
                const c = document.getElementById(id), r = box(id);
                return Math.abs(c.width - r.width * devicePixelRatio) < 1 && Math.abs(c.height - r.height * devicePixelRatio) < 1;
            };
            const w = box("window");
            return { window: [w.left, w.top, w.right, w.bottom], scale: box("menuBar").height / 20,
                sharp: ["boardCanvas", "areaCanvas"].filter(sharp) };
        });
        const [left, top, right, bottom] = shown.window;
        const room = { width: screen.width - 16, height: screen.height - 16 };
        const fills = (side) => Math.abs((side === "width" ? right - left : bottom - top) - room[side]) < 1;
        const within = right - left <= room.width + 1 && bottom - top <= room.height + 1;
        const filled = screen.fills === "both" ? fills("width") && fills("height") : fills(screen.fills);
        expect("the window filling the screen", [filled, within], [true, true]);
        expect("the window in the middle", [Math.abs(left - (screen.width - right)) <= 1,
            Math.abs(top - (screen.height - bottom)) <= 1], [true, true]);
        if (screen.fills === "both") expect("the window's scale", shown.scale, 1);
        expect("the canvases at the device's pixels", shown.sharp, ["boardCanvas", "areaCanvas"]);
        if (screen.ratio === 1) expect("the board's pixels on the screen", await boardOnScreen(page), 0);
        await page.click("#optionsMenu");
        await page.click("#statisticsAction");
        await page.waitForSelector("#statisticsWindow[open]");
        const dialog = await page.evaluate(() => {
            const c = document.getElementById("chart"), r = c.getBoundingClientRect();
            return { scale: document.getElementById("statisticsTitle").getBoundingClientRect().height / 18,
                chart: Math.abs(c.width - r.width * devicePixelRatio) < 1 };
        });
        if (Math.abs(dialog.scale - shown.scale) > 0.01)
            fail(`the statistics window at scale ${dialog.scale}, the window at ${shown.scale}`);
        expect("the chart at the device's pixels", dialog.chart, true);
        await context.close();
    }
}

// How many of the board canvas's pixels the screen shows otherwise (at a pixel ratio of 1).
async function boardOnScreen(page) {
    const box = await page.evaluate(() => {
        const c = document.getElementById("boardCanvas"), r = c.getBoundingClientRect();
        return { x: Math.round(r.x), y: Math.round(r.y), width: c.width, height: c.height };
    });
    const shot = (await page.screenshot({ clip: box })).toString("base64");
    return page.evaluate(async (png) => {
        const image = new Image();
        image.src = `data:image/png;base64,${png}`;
        await image.decode();
        const c = document.getElementById("boardCanvas");
        if (image.width !== c.width || image.height !== c.height) return `a screenshot of ${image.width}x${image.height}`;
        const copy = document.createElement("canvas");
        [copy.width, copy.height] = [image.width, image.height];
        const context = copy.getContext("2d");
        context.drawImage(image, 0, 0);
        const seen = context.getImageData(0, 0, c.width, c.height).data;
        const drawn = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
        let differing = 0;
        for (let k = 0; k < seen.length; k += 4)
            differing += seen[k] !== drawn[k] || seen[k + 1] !== drawn[k + 1] || seen[k + 2] !== drawn[k + 2];
        return differing;
    }, shot);
}

// The money window: two presses raise the bet, the lowering button takes one step back, and a
// long touch on the raising button raises nothing.
async function lowerTheBet(page, size) {
    await press(page, size, "#moneyAction");
    await settle(page);
    const bet = async () => Number(await page.textContent("#betBox"));
    const before = await bet();
    await press(page, size, "#betButton");
    await settle(page);
    const step = (await bet()) - before;
    await press(page, size, "#betButton");
    await press(page, size, "#lowerBetButton");
    await settle(page);
    expect("the bet after two raises and a lowering", await bet(), before + step);
    const box = await page.locator("#betButton").boundingBox();
    const point = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    const cdp = await page.context().newCDPSession(page);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [point] });
    await page.waitForTimeout(1200);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await settle(page);
    expect("the bet after a long touch", await bet(), before + step);
    await press(page, size, "#moneyOk");
    await settle(page);
    expect("the money window closed by OK", await page.locator("#moneyWindow").isVisible(), false);
}

// A game by taps, each move the hint's: the roll button, the hint, its cell. A swipe and a pinch
// starting on the board, and a tap on the page beside it, move nothing. Each roll and each hint are
// announced in the words of their descriptions.
async function playByTaps(page, size) {
    await page.waitForFunction(() => (document.body.dataset.tables || "") !== "", null, { timeout: 20000 });
    for (let turn = 0; turn < 150; ++turn) {
        if (await page.locator("#statisticsWindow").isVisible()) {
            await press(page, size, "#statisticsOk");
            await settle(page);
            if (await page.locator("#moneyWindow").isVisible()) await press(page, size, "#moneyOk");
            return;
        }
        // A roll is announced; a press while the last move still shows is not taken.
        await page.evaluate(() => { document.getElementById("announcer").textContent = ""; });
        for (let tries = 0; ; ++tries) {
            await press(page, size, "#rollButton");
            const rolled = await page.waitForFunction(() => document.getElementById("announcer").textContent !== "" ||
                document.getElementById("statisticsWindow").open, null, { timeout: 2000 }).catch(() => null);
            if (rolled) break;
            if (tries === 5) throw new Error("the roll button takes no tap");
        }
        if (await page.locator("#statisticsWindow").isVisible()) continue;
        if (turn === 0) expect("the roll announced", await page.textContent("#announcer"),
            await page.getAttribute("#diceArea", "aria-description"));
        // A roll that leaves nothing to move (the hint's entry stays off) is followed by the next.
        const toMove = await page.waitForFunction(() => !document.getElementById("hintAction").disabled,
            null, { timeout: 3000 }).catch(() => null);
        if (!toMove) continue;
        const quib = await quibAt(page);
        if (turn === 0) await noMoves(page, quib);
        await press(page, size, "#hintAction");
        await page.waitForSelector("#hintOverlay:not([hidden])");
        if (turn === 0) expect("the hint announced", await page.textContent("#announcer"),
            await page.getAttribute("#hintOverlay", "aria-description"));
        // The hint's cell, or the Quib's own where it passes.
        if (await page.locator("#hintOverlay .press").count()) await press(page, size, "#hintOverlay .press");
        else await page.touchscreen.tap(...await cellCentre(page, ...quib));
        await page.waitForSelector("#hintOverlay[hidden]", { state: "attached" });
    }
    fail("no end of the game within 150 rolls");
}

async function noMoves(page, [column, row]) {
    const [x, y] = await cellCentre(page, column, row);
    const r = await page.locator("#boardCanvas").boundingBox();
    const cdp = await page.context().newCDPSession(page);
    const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
    const next = [x + r.width / 9, y]; // a neighbour, where a swipe ends
    await touch("touchStart", [{ x, y }]);
    for (let k = 1; k <= 5; ++k) await touch("touchMove", [{ x: x + k * r.width / 45, y }]);
    await touch("touchEnd", []);
    await touch("touchStart", [{ x, y, id: 0 }, { x: next[0], y: next[1], id: 1 }]);
    // Fingers drawing together: the page, at its smallest already, keeps its scale.
    await touch("touchMove", [{ x: x + 10, y, id: 0 }, { x: next[0] - 10, y: next[1], id: 1 }]);
    await touch("touchEnd", []);
    const viewport = page.viewportSize();
    await page.touchscreen.tap(4, viewport.height - 4); // the page's background
    await settle(page);
    expect("the Quib after a swipe, a pinch and a tap beside the board", await quibAt(page), [column, row]);
    expect("the window by day", await page.locator("#window.night").count(), 0);
    expect("the message line (the move still to make)", await page.textContent("#messageLabel") !== "", true);
}

// The menu bar as one stop of the Tab key, with the arrow keys: each key and where the focus is
// then, and whether a menu is open.
const BAR_KEYS = [
    ["ArrowRight", "optionsMenu", false], ["ArrowRight", "rulesAction", false],
    ["ArrowLeft", "optionsMenu", false], ["ArrowDown", "borderlessAction", true],
    ["ArrowDown", "setupAction", true], ["ArrowRight", "rulesAction", false],
    ["ArrowLeft", "optionsMenu", false], ["ArrowDown", "borderlessAction", true],
    ["ArrowLeft", "newGameAction", true], // the next menu, open on its first entry
    ["Escape", "rollButton", false], // as on the desktop, the keys go back where they were
    ["Shift+Tab", "optionsMenu", false], // the item last reached keeps the tab stop
    ["ArrowLeft", "gameMenu", false],
    ["ArrowLeft", "languageAction", false], // round the bar, past the hint's disabled entry
    ["Tab", "rollButton", false],
];
async function barKeys(page) {
    await page.focus("#rollButton");
    await page.keyboard.press("Shift+Tab"); // from the roll button back to the bar
    expect("the focus after Shift+Tab", await page.evaluate(() => document.activeElement.id), "gameMenu");
    for (const [key, focus, open] of BAR_KEYS) {
        await page.keyboard.press(key);
        const got = await page.evaluate(() => [document.activeElement.id || document.activeElement.closest("[id]")?.id,
            !!document.querySelector(".menu.open"), [...document.querySelectorAll("#menuBar [tabindex='0']")].length,
            document.querySelector(".menu.open > button")?.getAttribute("aria-expanded") ?? "true"]);
        expect(`after ${key}: the focus, a menu open, the bar's tab stops, aria-expanded`, got, [focus, open, 1, "true"]);
    }
}

const { server, base } = await serve(site);
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", headless: true,
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
        "--disable-background-networking", "--disable-component-update", "--disable-sync"] });
try {
    await largeScreens(browser, base);
    for (const size of SIZES) {
        stage = size.name;
        const context = await browser.newContext({ viewport: { width: size.width, height: size.height },
            deviceScaleFactor: size.touch ? 3 : 1, hasTouch: size.touch, isMobile: size.touch });
        const page = await context.newPage();
        page.on("console", (m) => {
            if (m.type() === "error" || m.type() === "warning") fail(`console: ${m.text()}`);
        });
        page.on("pageerror", (e) => fail(`page error: ${e.message}`));
        await page.goto(`${base}?seed=7`);
        await page.waitForSelector("body[data-ready=yes]", { timeout: 30000 });
        await idle(page);
        if (size.cell) {
            const board = await page.locator("#boardCanvas").boundingBox();
            if (board.width / 9 < size.cell) fail(`a cell of the board is ${board.width / 9} px wide`);
        }
        if (size.touch) {
            const roll = await page.evaluate(readTheRoll);
            if (roll.face < size.face) fail(`a die's face is ${roll.face} px wide`);
            if (roll.numbers < size.numbers) fail(`the column numbers are ${roll.numbers} px high`);
            expect("the canvases without a pixel for each of the screen's", roll.notSharp, []);
            expect("the markers over the board's columns", roll.markers, [0, 0]);
        }
        await check(page, size, "the window");
        if (!size.touch) await barKeys(page);
        await windows(page, size);
        if (size.play) {
            await lowerTheBet(page, size);
            await playByTaps(page, size);
            await press(page, size, "#languageAction");
            await settle(page);
            expect("the language switched", await page.evaluate(() => document.documentElement.lang), "en");
            stage = `${size.name} in English`;
            await check(page, size, "the window");
            await windows(page, size);
        }
        await context.close();
    }
} catch (e) {
    fail(`${e.message.split("\n")[0]} ${(/browser_phone.mjs:\d+/.exec(e.stack) || [""])[0]}`);
} finally {
    await browser.close();
    server.kill();
}

if (problems.length) {
    for (const p of problems) console.error(`FAILED ${p}`);
    process.exit(1);
}
console.log("the page on large screens, on phones and at the desktop's size: all checks passed");
