// The review on the page in headless Chromium: a game played to its end with keys is kept in
// local storage in the kept games' text; the game menu's entry (by its access key) opens the
// review, which says that the board's table is on its way until it comes, then shows the
// same decisions, chances and summary as `quib-sim review` prints for the kept game; the arrow
// keys, Home and End step through it, the board and the chart are drawn, a screen reader has
// the decision, and Escape closes it. Throughout: no error on the console.
//
// Usage: node browser_review.mjs SITE WEB QUIB_SIM
//   SITE the built site (build-web/site), WEB the folder of web/package.json, whose node_modules
//   `npm ci` filled, QUIB_SIM the native quib-sim. Exit status 77 (skipped) when one is missing.
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { serve } from "./serve.mjs";
import { SKIPPED, startPageTest } from "./page_test.mjs";

const { site, quib_sim: quibSim, chromium } =
    startPageTest("browser_review.mjs", ["SITE", "WEB", "QUIB_SIM"]);
if (!existsSync(quibSim)) {
    console.log(`SKIPPED: ${quibSim} missing; the native build makes it`);
    process.exit(SKIPPED);
}

const problems = [];
let stage = "start";
function expect(what, got, wanted) {
    if (got !== wanted) problems.push(`${stage}: ${what} is ${JSON.stringify(got)}, expected ${JSON.stringify(wanted)}`);
}
function near(what, got, wanted, within) {
    if (!(Math.abs(got - wanted) <= within)) problems.push(`${stage}: ${what} is ${got}, expected ${wanted} ± ${within}`);
}

const text = (page, selector) => page.textContent(selector);
const isOpen = (page) => page.evaluate(() => document.getElementById("reviewWindow").open);

// Rolls with Enter and passes with the keypad's 5 until the game ends in the statistics window.
async function playToTheEnd(page) {
    for (let turn = 0; turn < 100; ++turn) {
        await page.keyboard.press("Enter");
        const shown = await page.waitForSelector("#statisticsWindow[open], #messageLabel:not(:empty)",
            { timeout: 10000 });
        if (await shown.evaluate((d) => d.id === "statisticsWindow")) return;
        if (await page.locator("#statisticsWindow[open]").count()) return;
        if (await text(page, "#messageLabel") !== "") await page.keyboard.press("Numpad5");
    }
    throw new Error("no end of the game within 100 rolls");
}

// How many pixels of a canvas have the colour [r, g, b].
const pixelsOf = (page, id, rgb) => page.evaluate(([id, rgb]) => {
    const c = document.getElementById(id), d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    let n = 0;
    for (let k = 0; k < d.length; k += 4) n += d[k] === rgb[0] && d[k + 1] === rgb[1] && d[k + 2] === rgb[2];
    return n;
}, [id, rgb]);

// The move's words as the review says them in German: where the Quib went, or the pass.
const moveWords = (pressed, quib) => (pressed[0] === quib[0] && pressed[1] === quib[1]
    ? "ausgelassen" : `nach Spalte ${pressed[0]}, Reihe ${pressed[1]}`);

// The decision shown agrees with quib-sim's line `d` (the n-th of `count`).
async function checkDecision(page, d, count) {
    const lines = (await text(page, "#reviewLines")).split("\n");
    expect("the step", lines[0], `Zug ${d.move} von ${count}`);
    expect("the roll", lines[1], `Wurf: ${d.roll.join(", ")}`);
    expect("the move made", lines[2], `Gezogen: ${moveWords(d.made, d.quib)}`);
    expect("the best move", lines[3], `Bester Zug: ${moveWords(d.best, d.quib)}`);
    const before = /^Gewinnchance vor dem Zug: (\d+) %$/.exec(lines[4]);
    if (!before) return problems.push(`${stage}: the chance line is ${JSON.stringify(lines[4])}`);
    near(`move ${d.move}'s chance before`, Number(before[1]), Math.min(99, d.chanceBefore * 100), 0.51);
    if (d.made[0] === d.best[0] && d.made[1] === d.best[1]) {
        expect("the kept line", lines[5], "Das war der beste Zug.");
    } else {
        const kept = /^Der Zug behielt (\d+) % statt (\d+) %: (\d+),(\d) Punkte Chance verloren\.( Ein teurer Zug\.)?$/
            .exec(lines[5]);
        if (!kept) return problems.push(`${stage}: the kept line is ${JSON.stringify(lines[5])}`);
        near(`move ${d.move}'s chance kept`, Number(kept[1]), Math.min(99, d.chanceMade * 100), 0.51);
        near(`move ${d.move}'s cost`, Number(`${kept[3]}.${kept[4]}`), d.cost, 0.051);
        expect(`move ${d.move} costly`, Boolean(kept[5]), d.costly);
    }
    const described = await page.getAttribute("#reviewBoardCanvas", "aria-description");
    expect("the board's description starts with", described.split("; ").slice(0, 2).join("; "),
        `${lines[0]}; ${lines[1]}`);
}

const { server, base } = await serve(site);
const profile = mkdtempSync(join(tmpdir(), "quib-chromium-"));
let context;
try {
    context = await chromium.launchPersistentContext(profile, {
        executablePath: "/usr/bin/chromium",
        headless: true,
        viewport: { width: 800, height: 600 },
        args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync"],
    });
    const page = context.pages()[0] ?? await context.newPage();
    page.on("console", (m) => {
        if (m.type() === "error" || m.type() === "warning") problems.push(`console: ${m.text()}`);
    });
    page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
    // The board's table is held back until the review has said that it is on its way.
    let release;
    const held = new Promise((ok) => { release = ok; });
    await page.route("**/tables/*.qkt", async (route) => {
        await held;
        await route.continue();
    });
    await page.goto(`${base}?seed=11`);
    await page.waitForSelector("body[data-ready=yes]", { timeout: 30000 });

    // The game menu's entry, with the module's caption and access key.
    stage = "the entry";
    expect("the entry's caption", await text(page, "#reviewAction"), "Rückblick");
    expect("its access key", await page.getAttribute("#reviewAction", "data-key"), "r");
    await page.keyboard.press("Alt+s");
    await page.keyboard.press("r");
    await page.waitForSelector("#reviewWindow[open]");
    expect("the title", await text(page, "#reviewTitle"), "Rückblick");
    expect("without a game", await text(page, "#reviewSummary"), "Noch keine Partie aufbewahrt.");
    await page.keyboard.press("Escape");
    expect("closed by Escape", await isOpen(page), false);

    stage = "a game";
    await playToTheEnd(page);
    await page.click("#statisticsOk");
    const kept = await page.waitForFunction(() => localStorage.getItem("Quib_games.txt")).then((h) => h.jsonValue());
    expect("the kept games' first line", kept.split("\n")[0],
        "# Quib games 1: the last games played, oldest first, each a replay script");

    // What quib-sim says of the kept game.
    const work = mkdtempSync(join(tmpdir(), "quib-review-"));
    writeFileSync(join(work, "Quib_games.txt"), kept);
    const said = execFileSync(quibSim, ["review", join(work, "Quib_games.txt")], { encoding: "utf8" })
        .trim().split("\n").map((l) => JSON.parse(l));
    rmSync(work, { recursive: true, force: true });
    const total = said.pop();
    expect("quib-sim's game", total.games, 1);

    stage = "the table on its way";
    await page.keyboard.press("Alt+s");
    await page.keyboard.press("r");
    await page.waitForSelector("#reviewWindow[open]");
    expect("the summary", await text(page, "#reviewSummary"), "wird geladen …");
    expect("no lines", await text(page, "#reviewLines"), "");
    release();
    await page.waitForFunction(() => document.getElementById("reviewLines").textContent !== "", null, { timeout: 20000 });

    stage = "the review";
    expect("the focus", await page.evaluate(() => document.activeElement.id), "reviewBoardCanvas");
    const points = total.pointsLost.toFixed(2);
    const summary = await text(page, "#reviewSummary");
    const sum = /^(Gewonnen|Verloren)\. (\d+) Züge, davon (\d+) teuer; (\d+),(\d) Punkte Chance verloren\.\n\n/.exec(summary);
    if (!sum) {
        problems.push(`${stage}: the summary is ${JSON.stringify(summary)}`);
    } else {
        expect("the end", sum[1], total.end === "won" ? "Gewonnen" : "Verloren");
        expect("the moves", Number(sum[2]), total.moves);
        expect("the costly moves", Number(sum[3]), total.costly);
        near("the points lost", Number(`${sum[4]}.${sum[5]}`), Number(points), 0.051);
    }
    expect("the decisions", said.length, total.moves);
    // Right through the game, one past its end, back one, then Home and End.
    await checkDecision(page, said[0], total.moves);
    for (let i = 1; i < said.length; ++i) {
        await page.keyboard.press("ArrowRight");
        await checkDecision(page, said[i], total.moves);
    }
    await page.keyboard.press("ArrowRight");
    await checkDecision(page, said[said.length - 1], total.moves);
    if (said.length > 1) {
        await page.keyboard.press("ArrowLeft");
        await checkDecision(page, said[said.length - 2], total.moves);
    }
    await page.keyboard.press("Home");
    await checkDecision(page, said[0], total.moves);
    await page.keyboard.press("End");
    await checkDecision(page, said[said.length - 1], total.moves);
    const costly = said.filter((d) => d.costly).map((d) => d.move);
    expect("the chart's description", await page.getAttribute("#reviewChartCanvas", "aria-description"),
        `Gewinnchance vor jedem Zug; teure Züge: ${costly.length ? costly.join(", ") : "keine"}`);
    expect("the lines read out", await page.getAttribute("#reviewLines", "role"), "status");

    // The pictures: the board's background and the best move's outline, the chart's line.
    if (await pixelsOf(page, "reviewBoardCanvas", [255, 0, 255]) < 1000) problems.push(`${stage}: no board drawn`);
    if (await pixelsOf(page, "reviewBoardCanvas", [0, 160, 0]) === 0) problems.push(`${stage}: no best move outlined`);
    if (await pixelsOf(page, "reviewChartCanvas", [0, 0, 255]) === 0) problems.push(`${stage}: no line on the chart`);

    stage = "closing";
    await page.keyboard.press("Escape");
    expect("closed by Escape", await isOpen(page), false);
    // The game goes on: Enter rolls again.
    await page.keyboard.press("Enter");
    await page.waitForSelector("#messageLabel:not(:empty)");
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
