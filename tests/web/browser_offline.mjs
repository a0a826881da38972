// The page kept for play without a network, in headless Chromium, from a copy of the site
// served by a server of the test's own, which can stop answering:
//   - after one visit, with the server gone, every board's hint finds its move; a board whose
//     table is not kept says so at its hint's entry and in the message line;
//   - with a server that accepts and never answers, the kept page answers at once, and the hint
//     of a board whose table is not kept says that it is loading;
//   - a new version of the site is taken whole at the next load, and the old one's cache goes.
// Throughout: no error on the console.
//
// Usage: node browser_offline.mjs SITE WEB
//   SITE  the built site (build-web/site), WEB the folder of web/package.json, whose
//   node_modules `npm ci` filled. Exit status 77 (skipped) when either is missing.
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join } from "node:path";
import { startPageTest } from "./page_test.mjs";

const { site, chromium } = startPageTest("browser_offline.mjs");

const problems = [];
let stage = "start";
function expect(what, got, wanted) {
    if (got !== wanted) problems.push(`${stage}: ${what} is ${JSON.stringify(got)}, expected ${JSON.stringify(wanted)}`);
}

// The server: "up" serves the copy, "gone" drops each connection, "stalled" takes each request
// and never answers.
const copy = mkdtempSync(join(tmpdir(), "quib-offline-"));
cpSync(site, copy, { recursive: true });
let mode = "up";
const held = new Set();
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".svg": "image/svg+xml" };
const server = createServer((request, response) => {
    if (mode === "gone") return request.socket.destroy();
    if (mode === "stalled") return held.add(request.socket);
    let path = new URL(request.url, "http://host").pathname;
    if (path.endsWith("/")) path += "index.html";
    const file = join(copy, path);
    if (path.includes("..") || !existsSync(file)) return response.writeHead(404).end();
    response.writeHead(200, { "Content-Type": types[extname(file)] || "application/octet-stream",
        "Cache-Control": "no-cache" }).end(readFileSync(file));
});
function setMode(m) {
    mode = m;
    for (const socket of held) socket.destroy();
    held.clear();
}
await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
const base = `http://127.0.0.1:${server.address().port}/`;

// The boards, by the entries that switch to them from the one before, with their tables.
const BOARDS = [["y_border", []], ["y_borderless", ["borderlessAction"]], ["t_border", ["borderlessAction", "setupAction"]],
    ["t_borderless", ["borderlessAction"]]];
const entry = (page, id) => page.evaluate((id) => document.getElementById(id).click(), id);
const ready = (page, timeout = 30000) => page.waitForSelector("body[data-ready=yes]", { timeout });
const message = (page) => page.textContent("#messageLabel");
const keptCaches = (page) => page.evaluate(() => caches.keys());
const wasmSize = (page) => page.evaluate(() => fetch("quib.wasm").then((r) => r.arrayBuffer()).then((b) => b.byteLength));

// Each board in turn: a roll, then the hint, once its table is there.
async function hintOnEveryBoard(page) {
    for (const [table, switches] of BOARDS) {
        for (const id of switches) await entry(page, id);
        await page.click("#rollButton");
        await page.waitForSelector(`body[data-tables~=${table}]`, { timeout: 10000 });
        await page.waitForFunction(() => !document.getElementById("hintAction").disabled, null, { timeout: 10000 });
        await entry(page, "hintAction");
        const chance = await message(page);
        if (!/^Gewinnchance \d+ %$/.test(chance)) problems.push(`${stage}: ${table}'s hint shows "${chance}"`);
        await page.keyboard.press("Numpad5"); // the move passed: the next board starts afresh
    }
}

let browser, context, failedRequests = 0;
try {
    browser = await chromium.launch({ executablePath: "/usr/bin/chromium", headless: true,
        args: ["--no-sandbox", "--disable-gpu"] });
    context = await browser.newContext();
    const page = await context.newPage();
    // Without the server the browser says so of each request that the network should answer:
    // they are counted, not taken for faults.
    page.on("console", (m) => {
        if (mode !== "up" && m.text().startsWith("Failed to load resource")) ++failedRequests;
        else if (m.type() === "error" || (m.type() === "warning" && mode === "up"))
            problems.push(`${stage}: console: ${m.text()}`);
    });
    page.on("pageerror", (e) => problems.push(`${stage}: page error: ${e.message}`));

    // The first visit: once the service worker is ready, the site and every table are kept.
    stage = "first visit";
    await page.goto(`${base}?seed=3`);
    await ready(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const first = await keptCaches(page);
    expect("the kept versions", first.length, 1);

    // The server gone: the kept page plays every board with its hint.
    stage = "offline";
    setMode("gone");
    await page.reload();
    await ready(page);
    await hintOnEveryBoard(page);

    // A table that is not kept, without a network: its entry and the hint say so.
    stage = "a table missing";
    await page.evaluate((name) => caches.open(name).then((c) => c.delete("tables/y_borderless.qkt")), first[0]);
    await page.reload();
    await ready(page);
    await entry(page, "borderlessAction");
    await page.click("#rollButton");
    await page.waitForSelector("#hintAction .table-state", { state: "attached", timeout: 10000 });
    await page.waitForFunction(() => document.querySelector("#hintAction .table-state").textContent.includes("Netz"),
        null, { timeout: 10000 });
    expect("the hint's entry", (await page.textContent("#hintAction")).trim(), "Tipp (ohne Netz nicht verfügbar)");
    await page.waitForFunction(() => !document.getElementById("hintAction").disabled, null, { timeout: 10000 });
    await entry(page, "hintAction");
    expect("the message line", await message(page), "Tipp: ohne Netz nicht verfügbar");
    // Moves on: the table is not asked for at each of them.
    await page.keyboard.press("Numpad5");
    await page.click("#rollButton");
    await page.waitForFunction(() => !document.getElementById("hintAction").disabled, null, { timeout: 10000 });
    expect("the requests that failed", failedRequests, 1);

    // A server that takes the request and never answers: the kept page answers all the same.
    // (A bound on a failure, not a speed: a page that waits on the network waits minutes.)
    stage = "stalled server";
    setMode("stalled");
    const asked = Date.now();
    await page.reload({ waitUntil: "commit", timeout: 2000 });
    await ready(page, Math.max(1, 2000 - (Date.now() - asked)));
    // The board whose table is not kept: the table is on its way, and its hint says so.
    await entry(page, "borderlessAction");
    await page.waitForSelector("#hintAction .table-state", { state: "attached", timeout: 5000 });
    expect("the hint's entry", (await page.textContent("#hintAction")).trim(), "Tipp (wird geladen …)");
    await page.reload({ waitUntil: "commit" }); // and the page left while the table is asked for
    await ready(page);

    // A new version: its page, module and worker changed. The next load still shows the kept
    // one; once the new version is installed, the load after takes it whole.
    stage = "new version";
    setMode("up");
    const page2 = readFileSync(join(copy, "index.html"), "utf8").replace("<head>", '<head>\n<meta name="quib-version" content="2">');
    writeFileSync(join(copy, "index.html"), page2);
    // A custom section at the module's end: the same game, other bytes.
    const section = Buffer.from([0, 8, 7, ...Buffer.from("version")]);
    writeFileSync(join(copy, "quib.wasm"), Buffer.concat([readFileSync(join(copy, "quib.wasm")), section]));
    const oldWasm = await wasmSize(page);
    const worker = readFileSync(join(copy, "sw.js"), "utf8").replace(/const VERSION = "([^"]*)"/, 'const VERSION = "$1-2"');
    writeFileSync(join(copy, "sw.js"), worker);
    await page.reload();
    await ready(page);
    const isNew = () => page.evaluate(() => document.querySelector('meta[name="quib-version"]') !== null);
    expect("the version shown while the new one installs is new", await isNew(), false);
    await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        await registration.update();
        while (registration.installing || !registration.waiting) await new Promise((r) => setTimeout(r, 50));
    });
    await page.reload();
    await ready(page);
    expect("the page is the new version's", await isNew(), true);
    expect("the module is the new version's", await wasmSize(page), oldWasm + section.length);
    await page.waitForFunction(() => caches.keys().then((k) => k.length === 1), null, { timeout: 5000 })
        .catch(() => {});
    const kept = await keptCaches(page);
    expect("the kept versions", kept.length, 1);
    expect("the kept version is another", kept[0] !== first[0], true);
    setMode("gone");
    await page.reload();
    await ready(page);
    expect("the new version kept", await isNew(), true);
} catch (e) {
    problems.push(`${stage}: ${e.stack || e}`);
} finally {
    await context?.close();
    await browser?.close();
    setMode("up");
    server.close();
    rmSync(copy, { recursive: true, force: true });
}

for (const p of problems) console.log(p);
console.log(problems.length ? `failed: ${problems.length} problems` : "passed");
process.exit(problems.length ? 1 : 0);
