// The site served for the browser tests: Python's http.server on 127.0.0.1, on a port the
// system picks; the server says which. Resolves to the server process and the site's address.
import { spawn } from "node:child_process";

export function serve(site) {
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
