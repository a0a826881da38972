// What every page test starts with: its arguments, the skip when the browser build or the
// browser driver is missing, and the driver itself.
import { existsSync } from "node:fs";
import { createRequire } from "node:module";
import { join, resolve } from "node:path";

export const SKIPPED = 77;

// `names` are the arguments the test takes, SITE and WEB among them; `needs` the packages of
// web/node_modules it uses besides the driver. Returns the arguments by name, the driver's
// chromium and a require() for web/node_modules.
export function startPageTest(script, names = ["SITE", "WEB"], needs = []) {
    const values = process.argv.slice(2);
    if (values.length < names.length || values.slice(0, names.length).some((v) => !v)) {
        console.error(`usage: node ${script} ${names.join(" ")}`);
        process.exit(2);
    }
    const args = Object.fromEntries(names.map((n, i) => [n.toLowerCase(), values[i]]));
    const missing = [join(args.site, "index.html"), join(args.web, "node_modules"),
        ...needs.map((n) => join(args.web, "node_modules", n))].filter((p) => !existsSync(p));
    if (missing.length) {
        console.log(`SKIPPED: ${missing.join(", ")} missing; ` +
            "`make web` builds the site and installs the browser driver");
        process.exit(SKIPPED);
    }
    const require = createRequire(resolve(args.web, "package.json"));
    return { ...args, chromium: require("playwright-core").chromium, require };
}
