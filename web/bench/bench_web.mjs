// The browser game's size and speed, in headless Chromium (not a test: figures to compare).
//   - the site's transfer size: every file compressed with gzip -9 and with brotli, summed;
//   - from navigation to the first contentful paint and to the moment the window answers input
//     (its mark, or the end of a long task it falls in), against a bare page that only compiles
//     a .wasm of the same size and paints one canvas, pair by pair in one run, each load in a
//     fresh browser context (nothing cached), served compressed as `make web-run` serves them;
//   - the long tasks of the game's page from its first board on;
//   - the time of a hint, in the page, after a roll, once the board's table is there;
//   - Lighthouse's scores at its mobile and desktop settings (once each: its timing is noisy).
// Medians of RUNS pairs; a ratio is the median of the pairs' ratios.
//
// Usage: node bench_web.mjs SITE WEB [RUNS]
import { spawn } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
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
    performance.mark("quib-answering");
    requestAnimationFrame(() => performance.mark("quib-board-painted"));
});
</script></body></html>`);

const server = spawn(process.execPath, [join(dirname(new URL(import.meta.url).pathname), "..", "serve.mjs"),
    folder, join(site, "..", "site-compressed"), "0"], { stdio: ["ignore", "pipe", "inherit"] });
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
    // Milliseconds from navigation: the first contentful paint, the moment the window answers
    // (its mark, moved to the end of a long task that is running then), the marks the game's
    // page sets on its way (quib-...), and the long tasks from the board painted on.
    async function firstBoard(path) {
        const context = await browser.newContext({ serviceWorkers: "block" });
        await context.addInitScript(() => {
            window.quibLongTasks = [];
            new PerformanceObserver((list) => {
                for (const t of list.getEntries()) window.quibLongTasks.push([t.startTime, t.duration]);
            }).observe({ type: "longtask" });
        });
        const page = await context.newPage();
        await page.goto(base + path);
        const marks = await page.evaluate(() => new Promise((ok) => {
            const look = () => {
                const painted = performance.getEntriesByName("quib-board-painted")[0];
                const answering = performance.getEntriesByName("quib-answering")[0];
                const fcp = performance.getEntriesByName("first-contentful-paint")[0];
                if (!painted || !answering || !fcp || performance.now() < answering.startTime + 500)
                    return setTimeout(look, 20);
                const m = Object.fromEntries(performance.getEntriesByType("mark")
                    .filter((e) => e.name.startsWith("quib-")).map((e) => [e.name.slice(5), e.startTime]));
                m.fcp = fcp.startTime;
                let answers = answering.startTime;
                for (const [start, length] of window.quibLongTasks.sort((x, y) => x[0] - y[0]))
                    if (start <= answers && start + length > answers) answers = start + length;
                m.answers = answers;
                const after = window.quibLongTasks.filter(([start]) => start >= painted.startTime - 50);
                m.longTasks = after.length;
                m.longTaskMs = after.reduce((n, [, length]) => n + length, 0);
                m.longestTask = Math.max(0, ...after.map(([, length]) => length));
                ok(m);
            };
            look();
        }));
        await context.close();
        return marks;
    }
    const figures = { fcp: [[], [], []], answers: [[], [], []] }, phases = {};
    await firstBoard("index.html"); // the first loads warm the browser's own caches
    await firstBoard("bare.html");
    for (let i = 0; i < runs; ++i) {
        const g = await firstBoard("index.html"), b = await firstBoard("bare.html");
        // The window answering is set against the bare page's own paint (its canvas answers
        // nothing): what the game's page costs over a page that only has the module.
        for (const [what, mine, theirs] of [["fcp", g.fcp, b.fcp], ["answers", g.answers, b["board-painted"]]]) {
            figures[what][0].push(mine);
            figures[what][1].push(theirs);
            figures[what][2].push(mine / theirs);
        }
        for (const [name, ms] of Object.entries(g)) (phases[name] ||= []).push(ms);
    }
    const f = (v) => median(v).toFixed(1);
    console.log(`first contentful paint: game ${f(figures.fcp[0])} ms, bare page ${f(figures.fcp[1])} ms, ` +
        `ratio ${median(figures.fcp[2]).toFixed(2)} (goal <= 1.2; median of ${runs} pairs)`);
    console.log(`window answering: game ${f(figures.answers[0])} ms, bare page's paint ${f(figures.answers[1])} ms, ` +
        `ratio ${median(figures.answers[2]).toFixed(2)} (goal <= 1.5)`);
    console.log(`long tasks from the first board on: ${median(phases.longTasks)} of them, ` +
        `${f(phases.longTaskMs)} ms in all, the longest ${f(phases.longestTask)} ms (medians)`);
    // The game's way there: the board painted (from the steps the build recorded), the module
    // compiled (as the bare page's is), its runtime ready, the typeface read, the first pictures
    // being composed, the module's own board painted, the window answering.
    for (const n of ["longTasks", "longTaskMs", "longestTask"]) delete phases[n];
    console.log(`  game page, ms from navigation: ${Object.entries(phases).sort((a, b) => median(a[1]) - median(b[1]))
        .map(([name, ms]) => `${name} ${f(ms)}`).join(", ")}`);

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
            game.command("newGameAction");
            game.command("rollButton");
            const t = performance.now();
            const shown = game.command("hintAction");
            times.push(performance.now() - t);
            found += shown.some((e) => e.op === "hint");
        }
        return { times, found };
    }, runs);
    console.log(`hint: ${median(hints.times).toFixed(2)} ms (median of ${runs}; a move found in ` +
        `${hints.found} of them)`);
    await context.close();

    // The whole window drawn at twice the scale against once: every drawing area drawn again
    // from the module's records, as after a change of pixel ratio (a viewport of the window's
    // size plus its margin gives scale 1, twice that scale 2). Pairs in turns.
    {
        const context = await browser.newContext({ serviceWorkers: "block", viewport: { width: 513, height: 441 } });
        const page = await context.newPage();
        await page.goto(`${base}index.html?seed=3`);
        await page.waitForSelector("body[data-ready=yes]");
        await page.evaluate(() => { for (let i = 0; i < 3; ++i) { game.command("rollButton"); game.pressStep(4); } });
        const drawAt = async (width, height) => {
            await page.setViewportSize({ width, height });
            await page.waitForFunction((w) => document.getElementById("boardCanvas").width >= w && !busy,
                width > 600 ? 590 : 290);
            return page.evaluate(async () => {
                const t = performance.now();
                await play(game.repaint());
                return performance.now() - t;
            });
        };
        const once = [], twice = [], ratios = [];
        for (let i = 0; i < runs + 2; ++i) {
            const [a, b] = i % 2 ? [await drawAt(1026, 882), await drawAt(513, 441)]
                : [await drawAt(513, 441), await drawAt(1026, 882)].reverse();
            if (i < 2) continue; // warming up
            twice.push(a); once.push(b); ratios.push(a / b);
        }
        console.log(`whole window drawn: at 100 % ${median(once).toFixed(2)} ms, at 200 % ` +
            `${median(twice).toFixed(2)} ms, ratio ${median(ratios).toFixed(2)} (medians of ${runs} pairs)`);
        await context.close();
    }

    // Lighthouse, from its own command line with the same Chromium, at its mobile settings
    // (its default: a phone, a slow network and processor simulated) and its desktop ones.
    const cli = join(dirname(new URL(import.meta.url).pathname), "node_modules", "lighthouse", "cli", "index.js");
    for (const preset of ["mobile", "desktop"]) {
        const report = await new Promise((ok, fail) => {
            const lh = spawn(process.execPath, [cli, `${base}index.html`, "--output=json", "--output-path=stdout",
                "--quiet", "--only-categories=performance,accessibility,best-practices",
                "--chrome-flags=--headless=new --no-sandbox --disable-gpu",
                ...(preset === "desktop" ? ["--preset=desktop"] : [])],
            { env: { ...process.env, CHROME_PATH: "/usr/bin/chromium" }, stdio: ["ignore", "pipe", "inherit"] });
            let out = "";
            lh.stdout.on("data", (c) => { out += c; });
            lh.on("exit", (code) => (code === 0 ? ok(JSON.parse(out)) : fail(new Error(`lighthouse ended (${code})`))));
        });
        const c = report.categories, a = report.audits;
        console.log(`lighthouse ${report.lighthouseVersion}, ${preset}: performance ${c.performance.score}, ` +
            `accessibility ${c.accessibility.score}, best practices ${c["best-practices"].score} ` +
            `(first contentful paint ${a["first-contentful-paint"].displayValue}, ` +
            `total blocking time ${a["total-blocking-time"].displayValue})`);
    }
} finally {
    await browser.close();
    server.kill();
    rmSync(folder, { recursive: true, force: true });
}
