// The site over HTTP on 127.0.0.1, each file sent compressed where the browser takes it: the
// brotli or gzip copy that the build made of it (compress.mjs), with its Content-Encoding, or
// the file itself. Every answer is revalidated (ETag), so that a new build shows at once.
//
// Usage: node serve.mjs SITE COMPRESSED [PORT]   (port 0: one the system picks; it says which)
import { createReadStream, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize, sep } from "node:path";

const [site, compressed, portArg] = process.argv.slice(2);
const types = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8", ".wasm": "application/wasm", ".svg": "image/svg+xml",
    ".webmanifest": "application/manifest+json", ".json": "application/json",
    ".qkt": "application/octet-stream",
};
const stat = (path) => {
    try {
        const s = statSync(path);
        return s.isFile() ? s : null;
    } catch {
        return null;
    }
};

const server = createServer((request, response) => {
    let path = decodeURIComponent(new URL(request.url, "http://host").pathname);
    if (path.endsWith("/")) path += "index.html";
    path = normalize(path).replace(/^([/\\])+/, "");
    const file = join(site, path);
    const found = !path.startsWith(`..${sep}`) && path !== ".." && stat(file);
    if (!found || !["GET", "HEAD"].includes(request.method)) {
        response.writeHead(found ? 405 : 404, { "Content-Type": "text/plain" }).end(found ? "" : "not found");
        return;
    }
    const accepts = String(request.headers["accept-encoding"] || "");
    const encoding = [["br", "br"], ["gzip", "gz"]].find(([name, ext]) =>
        new RegExp(`\\b${name}\\b`).test(accepts) && stat(join(compressed, `${path}.${ext}`)));
    const body = encoding ? join(compressed, `${path}.${encoding[1]}`) : file;
    const etag = `"${found.size.toString(36)}-${found.mtimeMs.toString(36)}-${encoding?.[0] ?? "id"}"`;
    const headers = { "Content-Type": types[extname(path)] || "application/octet-stream",
        "Cache-Control": "no-cache", ETag: etag, Vary: "Accept-Encoding" };
    if (request.headers["if-none-match"] === etag) {
        response.writeHead(304, headers).end();
        return;
    }
    if (encoding) headers["Content-Encoding"] = encoding[0];
    headers["Content-Length"] = stat(body).size;
    response.writeHead(200, headers);
    if (request.method === "HEAD") response.end();
    else createReadStream(body).pipe(response);
});
server.listen(Number(portArg || 0), "127.0.0.1", () => {
    console.log(`serving ${site} on http://127.0.0.1:${server.address().port}/ (port ${server.address().port})`);
});
