// The site in headless Chromium: served by Python's http.server on 127.0.0.1, the page loads
// the game's WebAssembly module and writes the message line that a new game shows, with no
// error on the console and no request to any other address.
//
// Usage: node browser_smoke.mjs SITE WEB EXPECTED-LINE
//   SITE  the built site (build-web/site), WEB the folder of web/package.json, whose
//   node_modules `npm ci` filled. Exit status 77 (skipped) when either is missing.
import { spawn } from "node:child_process";
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";

const SKIPPED = 77;
const [site, web, expected] = process.argv.slice(2);
if (!site || !web || expected === undefined) {
    console.error("usage: node browser_smoke.mjs SITE WEB EXPECTED-LINE");
    process.exit(2);
}
if (!existsSync(join(site, "index.html")) || !existsSync(join(web, "node_modules"))) {
    console.log(`SKIPPED: ${site}/index.html or ${web}/node_modules missing; ` +
        "`make web` builds the site and installs the browser driver");
    process.exit(SKIPPED);
}
const { chromium } = createRequire(resolve(web, "package.json"))("playwright-core");

// The server, on a port the system picks; it says which.
function serve() {
    const server = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1",
        "--directory", site], { stdio: ["ignore", "pipe", "pipe"] });
    return new Promise((resolve, reject) => {
        let said = "";
        server.stdout.on("data", (chunk) => {
            said += chunk;
            const port = /port (\d+)/.exec(said);
            if (port) resolve({ server, base: `http://127.0.0.1:${port[1]}/` });
        });
        server.on("exit", (code) => reject(new Error(`http.server ended (${code}): ${said}`)));
        setTimeout(() => reject(new Error("http.server did not start within 20 s")), 20000);
    });
}

const problems = [];
const { server, base } = await serve();
const profile = mkdtempSync(join(tmpdir(), "quib-chromium-"));
let context;
try {
    // A fresh profile, and none of Chromium's own connections (this machine has no network).
    context = await chromium.launchPersistentContext(profile, {
        executablePath: "/usr/bin/chromium",
        headless: true,
        args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync"],
    });
    const page = context.pages()[0] ?? await context.newPage();
    page.on("console", (m) => {
        if (m.type() === "error" || m.type() === "warning") problems.push(`console: ${m.text()}`);
    });
    page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
    page.on("request", (r) => {
        if (!r.url().startsWith(base)) problems.push(`request to another address: ${r.url()}`);
    });
    page.on("response", (r) => {
        if (r.status() >= 400) problems.push(`HTTP ${r.status()}: ${r.url()}`);
    });
    page.on("requestfailed", (r) => problems.push(`failed: ${r.url()} ${r.failure()?.errorText}`));
    const response = await page.goto(base);
    if (!response.ok()) problems.push(`index.html: HTTP ${response.status()}`);
    await page.waitForSelector("body[data-ready=yes]", { timeout: 30000 });
    const line = await page.textContent("#message");
    if (line !== expected) problems.push(`the message line is "${line}", expected "${expected}"`);
} catch (e) {
    problems.push(String(e));
} finally {
    await context?.close();
    server.kill();
    rmSync(profile, { recursive: true, force: true });
}

for (const p of problems) console.log(p);
console.log(problems.length ? "1 failed" : "1 passed");
process.exit(problems.length ? 1 : 0);
