// The game's typeface in the browser: DejaVu Sans added to the page's fonts as "Quib Sans", with
// the metrics the desktop's font engine gives it, read from the same files, and the advances of
// texts as the desktop lays them out. The painter (painter.js) draws texts with them.
"use strict";

var QuibFonts = (() => { // a global: the module asks it for metrics, through QuibPainter
    const FAMILY = "Quib Sans";
    // The metrics of the game's typeface, read from its files as they load (see loadFonts).
    const faces = {};

    // A big-endian table of an OpenType file: the offset of `tag`, or -1.
    function table(view, tag) {
        const count = view.getUint16(4);
        for (let i = 0; i < count; ++i) {
            const at = 12 + 16 * i;
            const name = String.fromCharCode(view.getUint8(at), view.getUint8(at + 1),
                view.getUint8(at + 2), view.getUint8(at + 3));
            if (name === tag) return view.getUint32(at + 8);
        }
        return -1;
    }

    // The two faces, added to the page's fonts, with the metrics Qt reads from the same files:
    // units per em, the horizontal header's ascender, descender and line gap, and the average
    // character width of the OS/2 table. `files` gives each file's bytes and face (promises)
    // where the page has asked for them already.
    const FACES = [["DejaVuSans.ttf", false], ["DejaVuSans-Bold.ttf", true]];
    async function loadFonts(files = {}) {
        await Promise.all(FACES.map(async ([file, bold]) => {
            const bytes = await (files[file]?.bytes || fetch(file).then((r) => r.arrayBuffer()));
            const view = new DataView(bytes);
            const head = table(view, "head"), hhea = table(view, "hhea"), os2 = table(view, "OS/2");
            faces[bold] = {
                unitsPerEm: view.getUint16(head + 18),
                ascender: view.getInt16(hhea + 4),
                descender: view.getInt16(hhea + 6),
                lineGap: view.getInt16(hhea + 8),
                averageCharWidth: view.getInt16(os2 + 2),
            };
            document.fonts.add(await (files[file]?.face ||
                new FontFace(FAMILY, bytes, { weight: bold ? "bold" : "normal" }).load()));
            advance(8.25, bold, "0"); // the face made ready for measuring, while nothing waits
        }));
    }

    // The em size in whole logical pixels, as the desktop lays the typeface out.
    const pixels = (points) => Math.round((points * 4) / 3);
    // Metrics in 1/64 of a pixel, as the desktop's font engine gives them.
    const sixtyFourths = (v) => Math.round(v * 64) / 64;
    const css = (px, bold) => `${bold ? "bold " : ""}${px}px "${FAMILY}"`;

    function metrics(points, bold) {
        const f = faces[bold], em = pixels(points) / f.unitsPerEm;
        const ascent = sixtyFourths(f.ascender * em);
        return {
            ascent,
            lineSpacing: ascent + sixtyFourths(-f.descender * em) + sixtyFourths(f.lineGap * em),
            averageCharWidth: sixtyFourths(f.averageCharWidth * em),
        };
    }

    // Unhinted advances: measured at a large size and scaled down.
    const measurer = document.createElement("canvas").getContext("2d");
    const BIG = 1000;
    function advance(points, bold, text) {
        if (!text) return 0;
        measurer.font = css(BIG, bold);
        return (measurer.measureText(text).width * pixels(points)) / BIG;
    }

    return { loadFonts, metrics, advance, pixels, css };
})();
