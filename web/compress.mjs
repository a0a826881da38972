// The site's files compressed ahead, for a server that sends them so (serve.mjs): beside each
// file of SITE, in OUT under the same path, FILE.br (brotli, best) and FILE.gz (gzip -9).
//
// Usage: node compress.mjs SITE OUT
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join, relative } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

const [site, out] = process.argv.slice(2);
for (const entry of readdirSync(site, { recursive: true, withFileTypes: true })) {
    if (!entry.isFile()) continue;
    const from = join(entry.parentPath ?? entry.path, entry.name);
    const to = join(out, relative(site, from));
    const bytes = readFileSync(from);
    mkdirSync(dirname(to), { recursive: true });
    writeFileSync(`${to}.br`, brotliCompressSync(bytes, { params: {
        [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } }));
    writeFileSync(`${to}.gz`, gzipSync(bytes, { level: 9 }));
}
