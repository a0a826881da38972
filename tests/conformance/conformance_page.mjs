// The conformance table played on the page in headless Chromium, served by Python's
// http.server on 127.0.0.1: the same sessions as on the desktop's window
// (tst_conformance_desktop.cpp), the same looks at the labels, the hint entry, the windows in
// the order they opened, the statistics and money windows and the results in local storage.
// A look whose difference from the desktop is known (pageDiffers) must still differ.
//
// Usage: node conformance_page.mjs CASES SITE WEB
//   CASES the table (cases.json), SITE the built site (build-web/site), WEB the folder of
//   web/package.json, whose node_modules `npm ci` filled. Exit status 77 (skipped) when the
//   site or the driver is missing. With QUIB_CONFORMANCE_PRINT set it prints every look.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { serve } from "../web/serve.mjs";
import { startPageTest } from "../web/page_test.mjs";

const { cases: casesFile, site, chromium } = startPageTest("conformance_page.mjs", ["CASES", "SITE", "WEB"]);
const { cases } = JSON.parse(readFileSync(casesFile, "utf8"));
const printing = !!process.env.QUIB_CONFORMANCE_PRINT;

// The numbers on the three dice, face 1 first, and the draws that make the next roll give
// (a, b, c) in this order: the order of the dice, then a face of each (as the desktop's
// tests queue them).
const FACES = [[1, 2, 5, 6, 7, 9], [1, 3, 4, 5, 8, 9], [2, 3, 4, 6, 7, 8]];
function drawsFor(want) {
    for (let d1 = 1; d1 <= 3; ++d1)
        for (let d2 = 1; d2 <= 3; ++d2) {
            const d3 = 6 - d1 - d2;
            if (d1 === d2 || d3 < 1 || d3 > 3) continue;
            const faces = [d1, d2, d3].map((d, k) => FACES[d - 1].lastIndexOf(want[k]) + 1);
            if (faces.includes(0)) continue;
            return [(d1 - 1) / 3 + 0.1, (d2 - 1) / 3 + 0.1, ...faces.map((f) => (f - 1) / 6 + 0.01)];
        }
    throw new Error(`no dice give the roll ${want}`);
}

const resultsText = (r) => (r.bad !== undefined ? r.bad : r.map((v) => `${v}\r\n`).join(""));

// Before the page's own scripts: the results it starts from, and the log of the windows as
// they open; a message box is answered with OK at once, as the person reading it would.
function prepare({ results, boxAnswer }) {
    if (!sessionStorage.getItem("conformance")) {
        sessionStorage.setItem("conformance", "started");
        if (results !== null) localStorage.setItem("Quib_.dat", results);
    }
    window.conformanceOpened = [];
    const names = { statisticsWindow: "statistics", moneyWindow: "money", messageBox: "problem",
        moneyRulesWindow: "moneyRules", rulesWindow: "rules", diceWindow: "dice" };
    const wasOpen = {};
    new MutationObserver((records) => {
        for (const target of new Set(records.map((r) => r.target))) {
            const name = names[target.id];
            if (!name) continue;
            if (target.open && !wasOpen[target.id]) {
                if (name === "problem") {
                    window.conformanceOpened.push({ problem: document.getElementById("messageBoxText").textContent });
                    // A key is pressed by the runner, as a person's key is.
                    if (boxAnswer === "OK") setTimeout(() => document.getElementById("messageBoxOk").click());
                } else {
                    window.conformanceOpened.push(name);
                }
            }
            wasOpen[target.id] = target.open;
        }
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ["open"] });
}

function observe() {
    const $ = (id) => document.getElementById(id);
    const lines = (t) => (t === null ? null : t.split("\r\n").slice(0, t.endsWith("\r\n") ? -1 : undefined));
    const o = {
        message: $("messageLabel").textContent,
        points: $("pointsLabel").textContent,
        hint: !$("hintAction").disabled,
        windows: ["statisticsWindow", "moneyWindow", "moneyRulesWindow", "rulesWindow", "diceWindow"]
            .filter((id) => $(id).open).map((id) => id.replace("Window", "")),
        opened: window.conformanceOpened.splice(0),
    };
    if ($("statisticsWindow").open)
        o.statistics = ["Won", "Lost", "Total", "Percent", "Points"].map((n) => $(`statistics${n}Label`).textContent);
    o.money = { message: $("moneyMessageLabel").textContent, bet: $("betBox").textContent, credit: $("creditBox").textContent };
    o.stored = lines(localStorage.getItem("Quib_.dat"));
    o.kept = lines(localStorage.getItem("Quib_.dat.bak"));
    return o;
}

const KEYS = { Return: "Enter", Escape: "Escape", Numpad5: "Numpad5", w: "w", q: "q", e: "e", s: "s" };
const MENUS = { newGame: ["#gameMenu", "#newGameAction"], statistics: ["#optionsMenu", "#statisticsAction"],
    money: ["#moneyAction"], language: ["#languageAction"], hint: ["#hintAction"],
    rules: ["#rulesAction"], dice: ["#diceAction"] };
const ANSWERS = { "statistics OK": "#statisticsOk", "statistics Clear": "#statisticsClear",
    "money OK": "#moneyOk", "money Clear": "#moneyClear", "money Raise": "#betButton",
    "money Rules": "#moneyRulesAction", "money Close": "#moneyClose",
    "moneyRules OK": "#moneyRulesOk",
    "moneyRules Close": "#moneyRulesClose", "rules Close": "#rulesClose", "dice Close": "#diceClose" };

// Until the page has shown what the module composed, or a window waits for the person.
// A message box the case answers by a key gets it then.
async function settle(page, boxAnswer = "OK") {
    await page.waitForFunction(() => busy === 0 ||
        document.querySelector("#statisticsWindow[open], #messageBox[open]") !== null, null, { timeout: 20000 });
    if (boxAnswer !== "OK" && (await page.evaluate(() => document.getElementById("messageBox").open))) {
        await page.keyboard.press(boxAnswer === "Esc" ? "Escape" : "Enter");
        return settle(page, boxAnswer);
    }
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r))));
}

async function step(page, s, found, at, boxAnswer) {
    if (s.rolls) {
        await page.evaluate((draws) => draws.forEach((d) => game.queueDraw(d)), s.rolls.flatMap(drawsFor));
    } else if (s.key) {
        await page.keyboard.press(KEYS[s.key]);
    } else if (s.click) {
        // "cell COLUMN ROW": a click at the centre of that cell of the bordered board
        const [, column, row] = s.click.split(" ").map(Number);
        const board = await page.locator("#boardCanvas").boundingBox();
        await page.mouse.click(board.x + board.width * (column - 0.5) / 9, board.y + board.height * (row - 0.5) / 9);
    } else if (s.menu) {
        for (const selector of MENUS[s.menu]) await page.click(selector);
    } else if (s.answer) {
        const [window, what] = s.answer.split(" ");
        if (!(await page.evaluate((id) => document.getElementById(id).open, `${window}Window`)))
            found.push({ key: "", text: `no ${window} window to answer` });
        else if (/^((Shift|Ctrl)\+)?(Esc|Enter)$/.test(what))
            // A key, with Shift+ or Ctrl+ before it where the case holds one.
            await page.keyboard.press(what.replace("Ctrl+", "Control+").replace(/Esc$/, "Escape"));
        else await page.click(ANSWERS[s.answer]);
    } else if (s.storeFails) {
        // The browser's storage is full from now on: every write is refused as a browser does.
        await page.evaluate(() => {
            Storage.prototype.setItem = () => {
                throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
            };
        });
    } else if (s.wait) {
        await page.waitForSelector(`body[data-tables~=${s.wait}]`, { timeout: 20000 });
    } else if (s.expect) {
        const got = await page.evaluate(observe);
        if (printing) console.log(JSON.stringify(got));
        for (const [what, wanted] of Object.entries(s.expect))
            if (JSON.stringify(got[what]) !== JSON.stringify(wanted))
                found.push({ key: `${at} ${what}`,
                    text: `step ${at}: ${what} is ${JSON.stringify(got[what])}, expected ${JSON.stringify(wanted)}` });
    }
    await settle(page, boxAnswer);
}

async function play(browser, base, c) {
    const found = [];
    const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
    const page = await context.newPage();
    const say = (text) => found.push({ key: "", text });
    page.on("pageerror", (e) => say(`page error: ${e.message}`));
    page.on("console", (m) => {
        if (m.type() === "error") say(`console: ${m.text()}`);
    });
    try {
        const boxAnswer = c.boxAnswer || "OK";
        await page.addInitScript(prepare, { results: c.results === null ? null : resultsText(c.results), boxAnswer });
        await page.goto(base);
        // A message box at the start holds the game until it is answered.
        for (;;) {
            await page.waitForFunction(() => document.body.dataset.ready === "yes" ||
                document.getElementById("messageBox").open, null, { timeout: 30000 });
            if (!(await page.evaluate(() => document.getElementById("messageBox").open))) break;
            if (boxAnswer !== "OK") await page.keyboard.press(boxAnswer === "Esc" ? "Escape" : "Enter");
            else await page.waitForFunction(() => !document.getElementById("messageBox").open);
        }
        await page.waitForSelector("body[data-ready=yes]", { timeout: 30000 });
        await settle(page, c.boxAnswer || "OK");
        for (const [at, s] of c.steps.entries()) await step(page, s, found, at, c.boxAnswer || "OK");
    } catch (e) {
        say(`${e.stack || e}`);
    }
    await context.close();
    return found;
}

const { server, base } = await serve(site);
const problems = [];
let browser;
try {
    browser = await chromium.launch({ executablePath: "/usr/bin/chromium", headless: true,
        args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync"] });
    for (const c of cases) {
        const found = await play(browser, base, c);
        // The known differences from the desktop ("step what": why): the table's expectation
        // is kept, and each such look must still differ.
        const known = c.pageDiffers ?? {};
        for (const f of found) {
            if (f.key in known) console.log(`known difference: ${c.name}: ${f.text} (${known[f.key]})`);
            else problems.push(`${c.name}: ${f.text}`);
        }
        for (const key of Object.keys(known))
            if (!found.some((f) => f.key === key)) problems.push(`${c.name}: step ${key} is as on the desktop, though known to differ`);
        console.log(`${found.some((f) => !(f.key in known)) ? "FAIL" : "PASS"}: ${c.name}`);
    }
} catch (e) {
    problems.push(`${e.stack || e}`);
} finally {
    await browser?.close();
    server.kill();
}

for (const p of problems) console.log(p);
console.log(problems.length ? `failed: ${problems.length} problems` : "passed");
process.exit(problems.length ? 1 : 0);
