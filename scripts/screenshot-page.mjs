// The README's picture of the page on a phone: the built site served on 127.0.0.1
// (web/serve.mjs), opened in headless Chromium at 390 x 844 CSS px, two screen pixels to one,
// by touch. A game with the dice's seed 7 is played for a few turns by the hint's moves, then
// rolled once more and the hint asked, so that the picture shows the board in play, the free
// area's history and the hint's chance in the message line.
//
// Usage: node screenshot-page.mjs SITE COMPRESSED WEB OUT
//   SITE the built site, COMPRESSED its compressed copies, WEB the folder of web/package.json
//   (the browser driver in its node_modules), OUT the PNG to write.
import { spawn } from "node:child_process";
import { createRequire } from "node:module";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const [site, compressed, web, out] = process.argv.slice(2);
if (!out) {
    console.error("usage: node screenshot-page.mjs SITE COMPRESSED WEB OUT");
    process.exit(2);
}
const { chromium } = createRequire(resolve(web, "package.json"))("playwright-core");
const TURNS = 3;

// web/serve.mjs on a port the system picks; it says which.
function serve() {
    const script = join(dirname(fileURLToPath(import.meta.url)), "..", "web", "serve.mjs");
    const server = spawn(process.execPath, [script, site, compressed, "0"], { stdio: ["ignore", "pipe", "inherit"] });
    return new Promise((done, fail) => {
        let said = "";
        server.stdout.on("data", (chunk) => {
            said += chunk;
            const port = /\(port (\d+)\)/.exec(said);
            if (port) done({ server, base: `http://127.0.0.1:${port[1]}/` });
        });
        server.on("exit", (code) => fail(new Error(`the server ended (${code}): ${said}`)));
        setTimeout(() => fail(new Error("the server did not start within 20 s")), 20000);
    });
}

async function tap(page, selector) {
    const box = await page.locator(selector).boundingBox();
    if (!box) throw new Error(`${selector} is not shown`);
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

// Taps the roll button until the roll is announced; true when the Quib is then to move.
async function roll(page) {
    await page.evaluate(() => { document.getElementById("announcer").textContent = ""; });
    for (let tries = 0; ; ++tries) {
        await tap(page, "#rollButton");
        const rolled = await page.waitForFunction(() => document.getElementById("announcer").textContent !== "",
            null, { timeout: 2000 }).catch(() => null);
        if (rolled) break;
        if (tries === 5) throw new Error("the roll button takes no tap");
    }
    if (await page.locator("#statisticsWindow").isVisible()) throw new Error("the game ended while the picture was set up");
    return !!(await page.waitForFunction(() => !document.getElementById("hintAction").disabled, null,
        { timeout: 3000 }).catch(() => null));
}

// The centre of the Quib's cell in CSS px, from what the board tells a screen reader.
async function quibCentre(page) {
    const [column, row] = /(\d+)\D+(\d+)/.exec(await page.getAttribute("#board", "aria-description")).slice(1, 3);
    const r = await page.locator("#boardCanvas").boundingBox();
    return [r.x + (column - 0.5) * r.width / 9, r.y + (row - 0.5) * r.height / 9];
}

async function hint(page) {
    await tap(page, "#hintAction");
    await page.waitForSelector("#hintOverlay:not([hidden])");
}

const { server, base } = await serve();
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", headless: true,
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run", "--hide-scrollbars",
        "--disable-background-networking", "--disable-component-update", "--disable-sync"] });
try {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2,
        hasTouch: true, isMobile: true });
    const page = await context.newPage();
    const faults = [];
    page.on("pageerror", (e) => faults.push(e.message));
    await page.goto(`${base}?seed=7`);
    await page.waitForSelector("body[data-ready=yes]", { timeout: 30000 });
    await page.waitForFunction(() => !document.body.classList.contains("starting"));
    await page.waitForFunction(() => (document.body.dataset.tables || "") !== "", null, { timeout: 20000 });
    for (let turn = 0; turn < TURNS; ++turn) {
        if (!(await roll(page))) continue;
        await hint(page);
        if (await page.locator("#hintOverlay .press").count()) await tap(page, "#hintOverlay .press");
        else await page.touchscreen.tap(...await quibCentre(page)); // the hint's pass
        await page.waitForSelector("#hintOverlay[hidden]", { state: "attached" });
    }
    while (!(await roll(page)));
    await hint(page);
    // The hint's entry keeps the hover of its tap: a tap on the page's background below the
    // window, which the game does not take, lets the bar rest.
    await page.touchscreen.tap(4, 840);
    await page.waitForTimeout(500);
    if (await page.locator("#hintOverlay").isHidden()) throw new Error("the hint went with the tap beside the window");
    if (faults.length) throw new Error(`the page failed: ${faults.join("; ")}`);
    await page.screenshot({ path: out });
    await context.close();
} finally {
    await browser.close();
    server.kill();
}
