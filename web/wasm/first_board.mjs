// The first board as the game's module paints it, recorded for the page: a new game's board
// (bordered, the Y setup) composed by the module itself, run here under Node, and written as
// the page's script `quibFirstBoard`, the list of the board's drawing steps. The page paints
// them while its module is still on its way, and the module paints the same board again once
// it is ready. No stored results reach the board's picture, and it holds no text: the
// typeface is not needed for it, and the free area's texts composed here too are left out.
//
// With them go the places of the window's drawing areas and controls, as the module has them:
// into the script as `quibAreas`, and into a stylesheet as properties (--layout-board-left, ...),
// and the looks of the dialogs' controls as that stylesheet's rules.
//
// Usage: node first_board.mjs MODULE OUT STYLE
//   MODULE  the module built for Node (quib-first-board.js), OUT the script to write, STYLE the
//   stylesheet
import { writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { resolve } from "node:path";

const [modulePath, out, style] = process.argv.slice(2);
if (!style) {
    console.error("usage: node first_board.mjs MODULE OUT STYLE");
    process.exit(2);
}
// The free area's column numbers are composed along with the board and measure the typeface
// through the page's painter; here they get no size, as they are not kept.
globalThis.QuibPainter = {
    metrics: () => ({ ascent: 0, lineSpacing: 0, averageCharWidth: 0 }),
    advance: () => 0,
};
const createQuib = createRequire(import.meta.url)(resolve(modulePath));
const quib = await createQuib();
const noResults = { get: () => ({ value: null, error: "" }), set: () => "" };
const game = new quib.Game(noResults, true, () => undefined);
const entries = [...game.start(""), ...game.paintBoard()];
const board = entries.filter((e) => (e.op === "clear" || e.op === "paint") && e.surface === "board");
if (board[0]?.op !== "clear" || board.length < 2 || board.some((e) => e.step?.kind === "text"))
    throw new Error(`the first board is not what the page can paint alone: ${JSON.stringify(board)}`);
const areas = quib.areas();
writeFileSync(out, `// The first board's drawing steps, as the game's module composes them (first_board.mjs).\n` +
    `var quibFirstBoard = ${JSON.stringify(board.map(({ op, back, step }) => (op === "clear" ? { back } : step)))};\n` +
    `// The places of the window's drawing areas and controls, in logical pixels.\n` +
    `var quibAreas = ${JSON.stringify(areas)};\n`);
// A rule for each control of the dialogs that names its look: its place, face and colours.
function lookRules(looks) {
    const hex = (c) => `#${c.toString(16).padStart(6, "0")}`;
    const area = (l) => looks.find((a) => a.look === `${l.look.split("/")[0]}/area`);
    return looks.map((l) => {
        const across = l.fromRight ? `right: ${area(l).width - l.left - l.width}px` : `left: ${l.left}px`;
        const p = [across, `top: ${l.top}px`, `${l.grows ? "min-width" : "width"}: ${l.width}px`,
            `height: ${l.height}px`];
        if (l.points) p.push(`font: ${l.bold ? "bold " : ""}${(l.points * 4) / 3}px "Quib Sans", sans-serif`);
        if (l.text !== null) p.push(`color: ${hex(l.text)}`);
        if (l.back !== null) p.push(`--look-back: ${hex(l.back)}`, "background: var(--look-back)");
        return `[data-look="${l.look}"] { ${p.join("; ")}; }\n`;
    }).join("");
}
const kebab = (name) => name.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`);
writeFileSync(style, `/* The places of the window's drawing areas and controls, as the game's module has them ` +
    `(first_board.mjs). */\n:root {\n` + Object.entries(areas).map(([name, p]) =>
    ["left", "top", "width", "height"].map((k) => `  --layout-${kebab(name)}-${k}: ${p[k]}px;\n`).join("")).join("") +
    "}\n" + lookRules(quib.looks()));
game.delete();
