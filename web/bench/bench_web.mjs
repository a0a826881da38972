// The browser game's size and speed, in headless Chromium (not a test: figures to compare).
//   - the site's transfer size: every file compressed with gzip -9 and with brotli, summed;
//   - the time from navigation to the first painted board, against a bare page that only
//     loads a .wasm of the same size and paints one canvas, pair by pair, each load in a
//     fresh browser context (nothing cached);
//   - the time of a hint, in the page, after a roll, once the board's table is there.
// Medians of RUNS pairs; the ratio is the median of the pairs' ratios.
//
// Usage: node bench_web.mjs SITE WEB [RUNS]
import { spawn } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

const [site, web, runsArg] = process.argv.slice(2);
const runs = Number(runsArg || 15);
const { chromium } = createRequire(resolve(web, "package.json"))("playwright-core");
const median = (v) => {
    const s = [...v].sort((a, b) => a - b);
    return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// --- the transfer size ----------------------------------------------------------------------
// The page's own files, and the hint's tables (one is fetched for each board played).
const sizes = (dir) => readdirSync(dir, { withFileTypes: true }).filter((f) => f.isFile()).map((f) => {
    const bytes = readFileSync(join(dir, f.name));
    return { name: f.name, raw: bytes.length, gz: gzipSync(bytes, { level: 9 }).length,
        br: brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length };
});
const sum = (list, key) => list.reduce((n, f) => n + f[key], 0);
const kb = (n) => `${(n / 1024).toFixed(1)} KiB`;
const own = sizes(site), tables = sizes(join(site, "tables"));
const firstTable = tables.find((t) => t.name === "y_border.qkt");
console.log(`site: ${own.length} files, ${kb(sum(own, "raw"))}; compressed: gzip -9 ${kb(sum(own, "gz"))}, ` +
    `brotli ${kb(sum(own, "br"))}`);
console.log(`with the first board's table: brotli ${kb(sum(own, "br") + firstTable.br)}; ` +
    `with all ${tables.length} tables: brotli ${kb(sum(own, "br") + sum(tables, "br"))}`);
const files = readdirSync(site);

// --- the pages, served from a folder of their own ----------------------------------------------
const folder = mkdtempSync(join(tmpdir(), "quib-bench-web-"));
for (const f of files) symlinkSync(resolve(site, f), join(folder, f));
// The bare page compiles the game's own module (so its size is the same) and paints one
// canvas of the board's size.
writeFileSync(join(folder, "bare.html"), `<!DOCTYPE html><html><head><meta charset="utf-8"></head><body>
<canvas id="c" width="297" height="297"></canvas><script>
WebAssembly.compileStreaming(fetch("quib.wasm")).then(() => {
    const ctx = document.getElementById("c").getContext("2d");
    ctx.fillStyle = "#ff00ff";
    ctx.fillRect(0, 0, 297, 297);
    requestAnimationFrame(() => performance.mark("quib-board-painted"));
});
</script></body></html>`);

const server = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1",
    "--directory", folder], { stdio: ["ignore", "pipe", "ignore"] });
const base = await new Promise((ok, fail) => {
    let said = "";
    server.stdout.on("data", (c) => {
        said += c;
        const port = /port (\d+)/.exec(said);
        if (port) ok(`http://127.0.0.1:${port[1]}/`);
    });
    setTimeout(() => fail(new Error("http.server did not start")), 20000);
});

const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update"] });
try {
    // Milliseconds from navigation to the mark the page sets after its board is painted, and
    // to the marks the game's page sets on its way there (quib-...).
    async function firstBoard(path) {
        const context = await browser.newContext({ serviceWorkers: "block" });
        const page = await context.newPage();
        await page.goto(base + path);
        const marks = await page.evaluate(() => new Promise((ok) => {
            const look = () => {
                if (!performance.getEntriesByName("quib-board-painted")[0]) return setTimeout(look, 5);
                ok(Object.fromEntries(performance.getEntriesByType("mark")
                    .filter((m) => m.name.startsWith("quib-")).map((m) => [m.name.slice(5), m.startTime])));
            };
            look();
        }));
        await context.close();
        return marks;
    }
    const game = [], bare = [], ratios = [], phases = {};
    await firstBoard("index.html"); // the first loads warm the browser's own caches
    await firstBoard("bare.html");
    for (let i = 0; i < runs; ++i) {
        const g = await firstBoard("index.html"), b = await firstBoard("bare.html");
        game.push(g["board-painted"]);
        bare.push(b["board-painted"]);
        ratios.push(g["board-painted"] / b["board-painted"]);
        for (const [name, ms] of Object.entries(g)) (phases[name] ||= []).push(ms);
    }
    console.log(`first board: game ${median(game).toFixed(1)} ms, bare page ${median(bare).toFixed(1)} ms, ` +
        `ratio ${median(ratios).toFixed(2)} (median of ${runs} pairs)`);
    // The game's way there: the board painted (from the steps the build recorded), the module
    // compiled (as the bare page's is), its runtime ready, the typeface read, the first pictures
    // being composed, the module's own board painted.
    console.log(`  game page, ms from navigation: ${Object.entries(phases).sort((a, b) => median(a[1]) - median(b[1]))
        .map(([name, ms]) => `${name} ${median(ms).toFixed(1)}`).join(", ")}`);

    // The hint after a roll, timed in the page.
    const context = await browser.newContext({ serviceWorkers: "block" });
    const page = await context.newPage();
    await page.goto(`${base}index.html?seed=3`);
    await page.waitForSelector("body[data-ready=yes]");
    await page.waitForSelector("body[data-tables~=y_border]");
    const hints = await page.evaluate((n) => {
        const times = [];
        let found = 0;
        for (let i = 0; i < n; ++i) {
            game.newGame();
            game.roll();
            const t = performance.now();
            const shown = game.hint();
            times.push(performance.now() - t);
            found += shown.some((e) => e.op === "hint");
        }
        return { times, found };
    }, runs);
    console.log(`hint: ${median(hints.times).toFixed(2)} ms (median of ${runs}; a move found in ` +
        `${hints.found} of them)`);
    await context.close();
} finally {
    await browser.close();
    server.kill();
    rmSync(folder, { recursive: true, force: true });
}
