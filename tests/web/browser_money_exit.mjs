// The money window, its rules window and the game menu's exit on the page, in headless Chromium
// served by Python's http.server on 127.0.0.1:
// - Enter and Escape do what OK does in the money window however it was opened (the menu, a
//   refused roll, a settlement, the rules window's OK), also after a click on its boxes; in the
//   rules window Enter is OK's and Escape does nothing;
// - with a negative credit OK and Escape refuse, and the close box closes the window;
// - a results file loaded while the window is open shows its bet and credit there;
// - the exit writes the results, ends the game in the page in the language it was in, lets
//   another tab keep the results, and starts again from its button.
// Throughout: no error or warning on the console and no request to any other address.
//
// Usage: node browser_money_exit.mjs SITE WEB
//   SITE  the built site (build-web/site), WEB the folder of web/package.json, whose
//   node_modules `npm ci` filled. Exit status 77 (skipped) when either is missing.
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { serve } from "./serve.mjs";
import { startPageTest } from "./page_test.mjs";

const { site, chromium } = startPageTest("browser_money_exit.mjs");

const problems = [];
let stage = "start";
function expect(what, got, wanted) {
    if (got !== wanted) problems.push(`${stage}: ${what} is ${JSON.stringify(got)}, expected ${JSON.stringify(wanted)}`);
}

const TOO_HIGH = "Einsatz zu hoch!!!";
// The six lines of the results: won, lost, total, bet, credit, points.
const lines = (...values) => values.map((v) => `${v}\r\n`).join("");
const text = (page, selector) => page.textContent(selector);
const stored = (page) => page.evaluate(() => localStorage.getItem("Quib_.dat"));
const isOpen = (page, id) => page.evaluate((id) => document.getElementById(id).open, id);
// What the money window shows: "bet/credit", and its message when there is one.
const money = async (page) => {
    const message = await text(page, "#moneyMessageLabel");
    return `${await text(page, "#betBox")}/${await text(page, "#creditBox")}${message ? ` ${message}` : ""}`;
};

function watch(page, base) {
    page.on("console", (m) => {
        if (m.type() === "error" || m.type() === "warning") problems.push(`${stage}: console: ${m.text()}`);
    });
    page.on("pageerror", (e) => problems.push(`${stage}: page error: ${e.message}`));
    page.on("request", (r) => {
        if (!r.url().startsWith(base) && !r.url().startsWith("blob:")) problems.push(`request to another address: ${r.url()}`);
    });
}

async function ready(page) {
    // Generous: a loaded machine has taken more than 30 s here after a reload.
    await page.waitForSelector("body[data-ready=yes]", { timeout: 90000 });
}

const work = mkdtempSync(join(tmpdir(), "quib-money-"));
// The person loads a results file of these six values through the game menu's entry.
let files = 0;
async function loadResults(page, results) {
    const file = join(work, `results${++files}.dat`);
    writeFileSync(file, results);
    await page.setInputFiles("#resultsFile", file);
    await page.waitForFunction((want) => localStorage.getItem("Quib_.dat") === want, results, { timeout: 5000 });
}

// Rolls with Enter and passes with the keypad's 5 until the game ends in the statistics window.
async function playToTheEnd(page) {
    for (let turn = 0; turn < 100; ++turn) {
        await page.keyboard.press("Enter");
        await page.waitForSelector("#statisticsWindow[open], #messageLabel:not(:empty)", { timeout: 10000 });
        if (await isOpen(page, "statisticsWindow")) return;
        if (await text(page, "#messageLabel") !== "") await page.keyboard.press("Numpad5");
    }
    throw new Error("no end of the game within 100 rolls");
}

// The ways the money window opens, each with a bet above the credit: the results it starts
// from, what opens the window, whether it is modal, and the stake it shows then.
const openings = [
    { name: "the menu", results: lines(0, 0, 0, 5010, 5000, 0), modal: true, shows: "5010/5000",
        open: (page) => page.click("#moneyAction") },
    { name: "a refused roll", results: lines(0, 0, 0, 5010, 5000, 0), modal: false, shows: `5010/5000 ${TOO_HIGH}`,
        open: (page) => page.click("#rollButton") },
    // The game of this seed is lost: the whole credit goes, and the bet stays.
    { name: "a settlement", results: lines(0, 0, 0, 5000, 5000, 0), modal: false, shows: "5000/0",
        open: async (page) => {
            await playToTheEnd(page);
            await page.click("#statisticsOk");
        } },
    { name: "the rules window's OK", results: lines(0, 0, 0, 5010, 5000, 0), modal: false, shows: "5010/5000",
        open: async (page) => {
            await page.click("#moneyAction");
            await page.waitForSelector("#moneyWindow[open]");
            await page.keyboard.press("Alt+s"); // the money window's rules
            await page.waitForSelector("#moneyRulesWindow[open]");
            // Escape does nothing in the rules window; Enter is its OK, also after a click
            // on its lines.
            await page.keyboard.press("Escape");
            expect("the rules window after Escape", await isOpen(page, "moneyRulesWindow"), true);
            await page.click("#moneyRulesLines");
            await page.keyboard.press("Enter");
            expect("the rules window after Enter", await isOpen(page, "moneyRulesWindow"), false);
        } },
];

// Enter or Escape refuses while the bet is above the credit and closes the window once it is
// not, whichever control has the focus, also none after a click on the window's boxes; the
// main window sees none of these keys.
async function okByKey(page, key, opening) {
    await page.waitForSelector("#moneyWindow[open]");
    expect("the window modal", await page.evaluate(() => document.getElementById("moneyWindow").matches(":modal")),
        opening.modal);
    expect("the window", await money(page), opening.shows);
    const told = await page.getAttribute("#diceArea", "aria-description");
    await page.keyboard.press(key);
    expect(`the window after ${key}`, await money(page), `${opening.shows.split(" ")[0]} ${TOO_HIGH}`);
    expect(`the window open after ${key}`, await isOpen(page, "moneyWindow"), true);
    await page.keyboard.press(key); // a second one is refused alike
    expect(`the window open after a second ${key}`, await isOpen(page, "moneyWindow"), true);
    await page.click("#creditBox");
    await page.keyboard.press("-");
    const [bet, credit] = opening.shows.split(" ")[0].split("/").map(Number);
    expect("the bet lowered after a click on the credit box", await text(page, "#betBox"), String(bet - 10));
    await page.click("#moneyClear");
    await page.click("#betBox");
    await page.keyboard.press(key);
    expect(`the window open after ${key} with the bet cleared`, await isOpen(page, "moneyWindow"), false);
    expect("the stake it closed with", await money(page), `0/${credit}`);
    expect("the dice area (no roll by the keys)", await page.getAttribute("#diceArea", "aria-description"), told);
}

async function moneyKeys(browser, base) {
    for (const opening of openings) {
        for (const key of ["Escape", "Enter"]) {
            stage = `${key} in the money window opened by ${opening.name}`;
            const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
            const page = await context.newPage();
            watch(page, base);
            try {
                await page.goto(`${base}?seed=7`);
                await ready(page);
                await loadResults(page, opening.results);
                await opening.open(page);
                await okByKey(page, key, opening);
            } catch (e) {
                problems.push(`${stage}: ${e.stack || e}`);
            }
            await context.close();
        }
    }
}

// A negative credit from the results file: no bet is within it, so OK and Escape refuse as
// often as they are pressed; the close boxes close the windows as they are.
async function negativeCredit(browser, base) {
    stage = "a negative credit";
    const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
    const page = await context.newPage();
    watch(page, base);
    try {
        await page.goto(`${base}?seed=7`);
        await ready(page);
        const results = lines(1, 2, 3, 0, -100, 4);
        await loadResults(page, results);
        await page.click("#moneyAction");
        await page.waitForSelector("#moneyWindow[open]");
        expect("the window", await money(page), "0/-100");
        await page.click("#moneyOk");
        for (const key of ["Escape", "Escape", "Escape", "Enter"]) await page.keyboard.press(key);
        expect("the window after OK, Escape and Enter", await money(page), `0/-100 ${TOO_HIGH}`);
        expect("the window still modal", await page.evaluate(() => document.getElementById("moneyWindow").matches(":modal")), true);
        await page.click("#moneyClose");
        expect("the window after its close box", await isOpen(page, "moneyWindow"), false);
        expect("the stored results", await stored(page), results);
        // The roll is refused: the window comes back beside the game, as a new one would.
        await page.click("#rollButton");
        await page.waitForSelector("#moneyWindow[open]");
        expect("the window of the refused roll", await money(page), `0/-100 ${TOO_HIGH}`);
        await page.click("#moneyRulesAction");
        await page.waitForSelector("#moneyRulesWindow[open]");
        await page.click("#moneyRulesClose");
        expect("the windows after the rules' close box",
            `${await isOpen(page, "moneyWindow")} ${await isOpen(page, "moneyRulesWindow")}`, "false false");
        // The rules command had hidden the money window, not closed it: it keeps its message.
        await page.click("#moneyAction");
        await page.waitForSelector("#moneyWindow[open]");
        expect("the window opened again", await money(page), `0/-100 ${TOO_HIGH}`);
    } catch (e) {
        problems.push(`${stage}: ${e.stack || e}`);
    }
    await context.close();
}

// A results file loaded while the window is open beside the game: the window shows the file's
// bet and credit at once, and so does the menu's window after it.
async function loadedStake(browser, base) {
    stage = "a results file loaded";
    const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
    const page = await context.newPage();
    watch(page, base);
    try {
        await page.goto(`${base}?seed=7`);
        await ready(page);
        await loadResults(page, lines(0, 0, 0, 5010, 5000, 0));
        await page.click("#rollButton");
        await page.waitForSelector("#moneyWindow[open]");
        expect("the window of the refused roll", await money(page), `5010/5000 ${TOO_HIGH}`);
        await loadResults(page, lines(3, 1, 4, 20, 300, 7));
        expect("the open window", `${await text(page, "#betBox")}/${await text(page, "#creditBox")}`, "20/300");
        await page.click("#moneyOk");
        expect("the window after OK", await isOpen(page, "moneyWindow"), false);
        await loadResults(page, lines(3, 1, 4, 30, 900, 7));
        await page.click("#moneyAction");
        await page.waitForSelector("#moneyWindow[open]");
        expect("the menu's window", `${await text(page, "#betBox")}/${await text(page, "#creditBox")}`, "30/900");
    } catch (e) {
        problems.push(`${stage}: ${e.stack || e}`);
    }
    await context.close();
}

// The game menu's exit, in each language: the results written (a bet raised since the start,
// which nothing wrote yet), every window gone, the page telling that the game has ended, the
// results free for another tab, and its button starting the game again with them. In English
// the money window is left open beside the game.
const endings = [
    { language: "de", ended: "Quib ist beendet.", again: "Quib neu starten" },
    { language: "en", ended: "Quib has ended.", again: "start Quib again" },
];

async function exit(browser, base) {
    for (const ending of endings) {
        stage = `the exit in ${ending.language}`;
        const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
        const page = await context.newPage();
        watch(page, base);
        try {
            await page.goto(`${base}?seed=7`);
            await ready(page);
            if (ending.language === "en") await page.click("#languageAction");
            await page.click("#moneyAction");
            await page.click("#betButton");
            await page.click("#moneyOk");
            if (ending.language === "en") { // open beside the game, through the money rules
                await page.click("#moneyAction");
                await page.click("#moneyRulesAction");
                await page.click("#moneyRulesOk");
                await page.waitForSelector("#moneyWindow[open]");
            }
            expect("the stored results before the exit", await stored(page), lines(0, 0, 0, 0, 5000, 0));
            await page.click("#gameMenu");
            await page.click("#exitAction");
            await page.waitForSelector("#ended:not([hidden])", { timeout: 5000 });
            expect("the stored results", await stored(page), lines(0, 0, 0, 10, 5000, 0));
            const shown = await page.evaluate(() => ({
                ended: document.getElementById("endedText").textContent,
                again: document.getElementById("startAgain").textContent,
                lang: document.documentElement.lang,
                game: document.getElementById("stage").hidden,
                windows: document.querySelectorAll("dialog[open]").length,
                focus: document.activeElement.id,
            }));
            expect("the ended page", JSON.stringify(shown), JSON.stringify({ ended: ending.ended, again: ending.again,
                lang: ending.language, game: true, windows: 0, focus: "startAgain" }));
            // Another tab now keeps the results, without being told that this one does.
            const other = await context.newPage();
            watch(other, base);
            await other.goto(base);
            await ready(other);
            expect("the other tab told", await isOpen(other, "messageBox"), false);
            await other.close({ runBeforeUnload: true });
            await page.waitForFunction(async () => (await navigator.locks.query()).held.length === 0);
            // The button, by the keyboard: the game starts again with the results it wrote.
            await Promise.all([page.waitForEvent("load"), page.keyboard.press("Enter")]);
            await ready(page);
            expect("the message line", await text(page, "#messageLabel"), "Würfeln Sie endlich");
            await page.click("#moneyAction");
            await page.waitForSelector("#moneyWindow[open]");
            expect("the money window", await money(page), "10/5000");
        } catch (e) {
            problems.push(`${stage}: ${e.stack || e}`);
        }
        await context.close();
    }
}

const { server, base } = await serve(site);
let browser;
try {
    browser = await chromium.launch({ executablePath: "/usr/bin/chromium", headless: true,
        args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync"] });
    await moneyKeys(browser, base);
    await negativeCredit(browser, base);
    await loadedStake(browser, base);
    await exit(browser, base);
} catch (e) {
    problems.push(`${stage}: ${e.stack || e}`);
} finally {
    await browser?.close();
    server.kill();
    rmSync(work, { recursive: true, force: true });
}

for (const p of problems) console.log(p);
console.log(problems.length ? `failed: ${problems.length} problems` : "passed");
process.exit(problems.length ? 1 : 0);
