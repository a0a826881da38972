// The page's half of "the same picture": each position of the list played on the page in
// headless Chromium at a pixel ratio of 1, then a screenshot of the free area's canvas (with
// the controls over it hidden) and one of the board's, as NAME-area-page.png and
// NAME-board-page.png in OUT.
//
// Usage: node same_picture.mjs LIST SITE WEB OUT
//   LIST the positions (same_picture.txt), SITE the built site (build-web/site), WEB the folder
//   of web/package.json whose node_modules `npm ci` filled.
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join, resolve } from "node:path";
import { serve } from "./serve.mjs";

const [list, site, web, out] = process.argv.slice(2);
if (!out) {
    console.error("usage: node same_picture.mjs LIST SITE WEB OUT");
    process.exit(2);
}
const { chromium } = createRequire(resolve(web, "package.json"))("playwright-core");
const positions = readFileSync(list, "utf8").split("\n")
    .filter((line) => line.trim() && !line.startsWith("#"))
    .map((line) => {
        const [name, seed, ...actions] = line.trim().split(/\s+/);
        return { name, seed, actions };
    });

// Until the module's list has played and the next frame is painted.
const settled = (page) => page.waitForFunction(() => busy === 0)
    .then(() => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r()))));

async function act(page, action) {
    if (action === "roll") await page.click("#rollButton");
    else if (/^key[1-9]$/.test(action)) await page.keyboard.press(`Numpad${action[3]}`);
    else if (action === "borderless") {
        await page.click("#optionsMenu");
        await page.click("#borderlessAction");
    } else if (action === "night") await page.click("#areaCanvas", { position: { x: 200, y: 390 } });
    else throw new Error(`unknown action "${action}"`);
    await settled(page);
}

const { server, base } = await serve(site);
let browser;
let status = 0;
try {
    mkdirSync(out, { recursive: true });
    // A fresh context for each position: no results carried over, and no service worker.
    browser = await chromium.launch({
        executablePath: "/usr/bin/chromium",
        headless: true,
        args: ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--font-render-hinting=none"],
    });
    for (const { name, seed, actions } of positions) {
        // The window's size (497 x 425, its menu bar over the free area) and the page's margin of
        // 8 px round it: the page shows the window at scale 1, as the desktop does.
        const context = await browser.newContext({ viewport: { width: 513, height: 441 },
            deviceScaleFactor: 1, serviceWorkers: "block" });
        const page = await context.newPage();
        page.on("console", (m) => { if (m.type() === "error") console.log(`${name}: console: ${m.text()}`); });
        page.on("pageerror", (e) => { console.log(`${name}: page error: ${e.message}`); status = 1; });
        await page.goto(`${base}?seed=${seed}`);
        await page.waitForSelector("body[data-ready=yes]", { timeout: 30000 });
        for (const action of actions) await act(page, action);
        // Each canvas shown one canvas pixel to a screen pixel; the screenshot is of its place.
        await page.evaluate(() => document.activeElement?.blur());
        for (const [surface, id] of [["board", "boardCanvas"], ["area", "areaCanvas"]]) {
            if (surface === "area") // the controls over the free area out of the way
                await page.addStyleTag({ content: "#diceArea > :not(#areaCanvas) { visibility: hidden !important; }" });
            const box = await page.evaluate((id) => {
                const c = document.getElementById(id), r = c.getBoundingClientRect();
                return { width: c.width, height: c.height, shown: [r.x, r.y, r.width, r.height] };
            }, id);
            const [x, y, width, height] = box.shown;
            if (width !== box.width || height !== box.height) {
                console.log(`${name}: ${id} is ${box.width}x${box.height}, shown ${width}x${height}`);
                status = 1;
            }
            await page.screenshot({ path: join(out, `${name}-${surface}-page.png`),
                clip: { x: Math.round(x), y: Math.round(y), width: box.width, height: box.height } });
            console.log(`${name}: ${id} at ${x},${y}`);
        }
        await context.close();
    }
} catch (e) {
    console.log(e.stack || String(e));
    status = 1;
} finally {
    await browser?.close();
    server.kill();
}
process.exit(status);
