// The browser's painter: the game's drawing steps on a canvas 2D context, at the device's pixel
// ratio. Nothing is antialiased, so that a figure drawn again in the background colour erases
// it without a trace. Fills and outlines wider than one device pixel paint the device pixels
// whose centre lies inside the figure (a centre on its right or bottom edge counts as inside,
// one on its left or top edge as outside), span by span; outlines one device pixel wide or
// thinner are one pixel wide, through the pixels that hold the figure's points. A text is drawn
// by the browser and then made hard-edged (a pixel at least half covered is painted).
//
// Units: a step's coordinates are logical pixels of the drawing area; the canvas holds
// `ratio` device pixels for each. A canvas may show only a part of its drawing area: the device
// pixels are then those of the whole area at that ratio, from the part's corner on, so that the
// part shows exactly what the whole would.
"use strict";

var QuibPainter = (() => { // a global: the module asks it for metrics (fonts.js)
    const { metrics, advance, pixels, css } = QuibFonts;
    const colour = ([r, g, b, a]) => `rgba(${r},${g},${b},${a / 255})`;

    // The device pixels i whose centre lies within [from, to]: a centre on the far edge is in,
    // one on the near edge out, so that figures that meet share no pixel and a band of whole
    // width w covers exactly w pixels.
    const EPS = 1e-9;
    const first = (from) => Math.ceil(from - 0.5 + EPS);
    const last = (to) => Math.floor(to - 0.5 + EPS);

    class CanvasPainter {
        // `width` x `height`: the logical pixels the canvas shows, from (`left`, `top`) of the
        // drawing area on.
        constructor(canvas, width, height, left = 0, top = 0) {
            this.canvas = canvas;
            this.width = width;
            this.height = height;
            this.left = left;
            this.top = top;
            this.ctx = canvas.getContext("2d", { willReadFrequently: true });
        }

        get ratio() {
            return this.canvas.width / this.width;
        }

        // The device pixel of the whole drawing area at the canvas's top left corner.
        get origin() {
            const r = this.ratio;
            return [Math.round(this.left * r), Math.round(this.top * r)];
        }

        clear(back) {
            this.ctx.setTransform(1, 0, 0, 1, 0, 0);
            this.ctx.fillStyle = colour(back);
            this.ctx.fillRect(0, 0, this.canvas.width, this.canvas.height);
        }

        // Fills the pixels whose centre lies within [x1, x2] x [y1, y2] at once.
        fillBand(x1, y1, x2, y2, rgba) {
            const a = first(x1), b = last(x2), c = first(y1), d = last(y2);
            if (b < a || d < c) return;
            this.ctx.fillStyle = colour(rgba);
            this.ctx.fillRect(a, c, b - a + 1, d - c + 1);
        }

        // Fills, row by row, the pixels whose centre `spans(y)` gives as [from, to] pairs.
        fillRows(top, bottom, spans, rgba) {
            const ctx = this.ctx;
            ctx.fillStyle = colour(rgba);
            const oy = this.origin[1];
            for (let j = Math.max(first(top), oy); j <= Math.min(last(bottom), oy + this.canvas.height - 1); ++j) {
                const y = j + 0.5 - EPS;
                const s = spans(y);
                for (let k = 0; k + 1 < s.length; k += 2) {
                    const a = first(s[k]), b = last(s[k + 1]);
                    if (b >= a) ctx.fillRect(a, j, b - a + 1, 1);
                }
            }
        }

        paint(step) {
            const [ox, oy] = this.origin;
            this.ctx.setTransform(1, 0, 0, 1, -ox, -oy);
            const r = this.ratio, h = (step.width * r) / 2;
            const [x, y, w, ht] = step.at.map((v) => v * r);
            const thin = step.width * r <= 1;
            if (thin && step.kind === "line") return this.thinLine(x, y, w, ht, step.pen);
            switch (step.kind) {
            case "line": return this.line(x, y, w, ht, h, step.pen);
            case "box": return this.box(x, y, w, ht, h, step);
            case "ellipse": return this.ellipse(x, y, w, ht, h, step);
            case "arc": return this.arc(x, y, w, ht, h, step);
            case "text": return this.text(x, y, step);
            default: throw new Error(`unknown step ${step.kind}`);
            }
        }

        // One pixel for each step along the line's longer axis: the pixel holding the line's
        // point at the middle of that step (a point on a pixel's edge belongs to the pixel right
        // of or below it), both ends included.
        thinLine(x1, y1, x2, y2, pen) {
            const ctx = this.ctx;
            ctx.fillStyle = colour(pen);
            const dx = x2 - x1, dy = y2 - y1;
            if (dx === 0 || dy === 0) { // one run of pixels
                const i = Math.floor(Math.min(x1, x2)), j = Math.floor(Math.min(y1, y2));
                ctx.fillRect(i, j, Math.floor(Math.max(x1, x2)) - i + 1, Math.floor(Math.max(y1, y2)) - j + 1);
                return;
            }
            if (Math.abs(dx) >= Math.abs(dy)) {
                const [a, b] = x1 <= x2 ? [x1, x2] : [x2, x1];
                for (let i = Math.floor(a); i <= Math.floor(b); ++i) {
                    const at = Math.min(Math.max(i + 0.5, a), b);
                    const yy = dx === 0 ? y1 : y1 + ((at - x1) * dy) / dx;
                    ctx.fillRect(i, Math.floor(yy), 1, 1);
                }
            } else {
                const [a, b] = y1 <= y2 ? [y1, y2] : [y2, y1];
                for (let j = Math.floor(a); j <= Math.floor(b); ++j) {
                    const at = Math.min(Math.max(j + 0.5, a), b);
                    ctx.fillRect(Math.floor(x1 + ((at - y1) * dx) / dy), j, 1, 1);
                }
            }
        }

        // The pixels holding the points of a curve given by `point(t)`, t from 0 to 1, taken
        // close enough together that no pixel is skipped.
        thinCurve(length, point, pen) {
            const ctx = this.ctx, steps = Math.max(8, Math.ceil(length * 4));
            ctx.fillStyle = colour(pen);
            let last = "";
            for (let k = 0; k <= steps; ++k) {
                const [px, py] = point(k / steps);
                const i = Math.floor(px), j = Math.floor(py), key = `${i},${j}`;
                if (key === last) continue;
                last = key;
                ctx.fillRect(i, j, 1, 1);
            }
        }

        // Every point within h of the segment (x1, y1)-(x2, y2): a band with round caps. A
        // segment of no length paints nothing.
        line(x1, y1, x2, y2, h, pen) {
            const dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
            if (len2 === 0) return;
            if (dx === 0 || dy === 0) { // a band and two round caps
                const [l, r] = [Math.min(x1, x2), Math.max(x1, x2)], [t, b] = [Math.min(y1, y2), Math.max(y1, y2)];
                if (dx === 0) this.fillBand(l - h, t, r + h, b, pen);
                else this.fillBand(l, t - h, r, b + h, pen);
                for (const [cx, cy] of [[x1, y1], [x2, y2]]) {
                    this.fillRows(cy - h, cy + h, (y) => {
                        const q = h * h - (y - cy) * (y - cy);
                        return q < 0 ? [] : [cx - Math.sqrt(q), cx + Math.sqrt(q)];
                    }, pen);
                }
                return;
            }
            const disc = (cx, cy, y) => {
                const q = h * h - (y - cy) * (y - cy);
                return q < 0 ? null : [cx - Math.sqrt(q), cx + Math.sqrt(q)];
            };
            // The band between the two caps: |n . (p - p1)| <= h and 0 <= d . (p - p1) <= |d|^2,
            // each linear in x on a row.
            const band = (y) => {
                if (len2 === 0) return null;
                let lo = -Infinity, hi = Infinity;
                const within = (a, b, min, max) => { // min <= a x + b <= max
                    if (a === 0) return b >= min && b <= max;
                    const u = (min - b) / a, v = (max - b) / a;
                    lo = Math.max(lo, Math.min(u, v));
                    hi = Math.min(hi, Math.max(u, v));
                    return true;
                };
                const len = Math.sqrt(len2);
                const ok = within(-dy / len, (dx / len) * (y - y1) + (dy / len) * x1, -h, h) &&
                    within(dx, dy * (y - y1) - dx * x1, 0, len2);
                return ok && lo <= hi ? [lo, hi] : null;
            };
            this.fillRows(Math.min(y1, y2) - h, Math.max(y1, y2) + h, (y) => {
                let lo = Infinity, hi = -Infinity;
                for (const s of [disc(x1, y1, y), disc(x2, y2, y), band(y)]) {
                    if (!s) continue;
                    lo = Math.min(lo, s[0]);
                    hi = Math.max(hi, s[1]);
                }
                return lo <= hi ? [lo, hi] : [];
            }, pen);
        }

        // The rectangle filled, then the band within h of its edges, with square corners.
        box(x, y, w, ht, h, step) {
            if (step.filled) this.fillBand(x, y, x + w, y + ht, step.fill);
            if (2 * h <= 1) {
                for (const [a, b, c, d] of [[x, y, x + w, y], [x + w, y, x + w, y + ht],
                    [x + w, y + ht, x, y + ht], [x, y + ht, x, y]]) this.thinLine(a, b, c, d, step.pen);
                return;
            }
            // The band round the edges: the top and bottom bars, then the sides between them.
            const top = y + h, bottom = y + ht - h;
            if (top >= bottom || x + h >= x + w - h) return this.fillBand(x - h, y - h, x + w + h, y + ht + h, step.pen);
            this.fillBand(x - h, y - h, x + w + h, top, step.pen);
            this.fillBand(x - h, bottom, x + w + h, y + ht + h, step.pen);
            const firstRow = last(top) + 1, lastRow = first(bottom) - 1; // the rows the bars leave
            if (lastRow < firstRow) return;
            this.ctx.fillStyle = colour(step.pen);
            for (const [a, b] of [[x - h, x + h], [x + w - h, x + w + h]]) {
                const i = first(a), k = last(b);
                if (k >= i) this.ctx.fillRect(i, firstRow, k - i + 1, lastRow - firstRow + 1);
            }
        }

        // The half widths of the ellipse with centre (cx, cy) and half axes (a, b) on a row.
        static half(a, b, dy) {
            if (a <= 0 || b <= 0 || Math.abs(dy) > b) return null;
            return a * Math.sqrt(1 - (dy / b) * (dy / b));
        }

        ellipse(x, y, w, ht, h, step) {
            const cx = x + w / 2, cy = y + ht / 2, a = w / 2, b = ht / 2;
            if (step.filled) {
                this.fillRows(y, y + ht, (row) => {
                    const s = CanvasPainter.half(a, b, row - cy);
                    return s === null ? [] : [cx - s, cx + s];
                }, step.fill);
            }
            if (2 * h <= 1) {
                this.thinCurve(Math.PI * (a + b), (t) => [cx + a * Math.cos(2 * Math.PI * t),
                    cy - b * Math.sin(2 * Math.PI * t)], step.pen);
                return;
            }
            this.fillRows(y - h, y + ht + h, (row) => {
                const outer = CanvasPainter.half(a + h, b + h, row - cy);
                if (outer === null) return [];
                const inner = CanvasPainter.half(a - h, b - h, row - cy);
                if (inner === null || inner <= 0) return [cx - outer, cx + outer];
                return [cx - outer, cx - inner, cx + inner, cx + outer];
            }, step.pen);
        }

        // The part of the stroked outline between the two angles, with round caps: pixel by
        // pixel over its box.
        arc(x, y, w, ht, h, step) {
            const cx = x + w / 2, cy = y + ht / 2, a = w / 2, b = ht / 2;
            const start = (step.startAngle / 16) * (Math.PI / 180);
            const span = (step.spanAngle / 16) * (Math.PI / 180);
            const end = (t) => [cx + a * Math.cos(t), cy - b * Math.sin(t)];
            const ends = [end(start), end(start + span)];
            const turn = 2 * Math.PI;
            if (2 * h <= 1) {
                this.thinCurve(span * Math.max(a, b), (t) => end(start + span * t), step.pen);
                return;
            }
            const ctx = this.ctx;
            ctx.fillStyle = colour(step.pen);
            for (let j = first(y - h); j <= last(y + ht + h); ++j) {
                for (let i = first(x - h); i <= last(x + w + h); ++i) {
                    const px = i + 0.5 - EPS, py = j + 0.5 - EPS;
                    let inside = ends.some(([ex, ey]) => (px - ex) ** 2 + (py - ey) ** 2 <= h * h);
                    if (!inside) {
                        const dy = py - cy;
                        const outer = CanvasPainter.half(a + h, b + h, dy);
                        const inner = CanvasPainter.half(a - h, b - h, dy);
                        const d = Math.abs(px - cx);
                        const ring = outer !== null && d <= outer && (inner === null || d >= inner);
                        if (ring) {
                            const t = Math.atan2(-(py - cy) / b, (px - cx) / a);
                            const from = (((t - start) % turn) + turn) % turn;
                            inside = from <= span + EPS;
                        }
                    }
                    if (inside) ctx.fillRect(i, j, 1, 1);
                }
            }
        }

        // The browser's text, then every pixel at least half covered in the pen's colour.
        text(x, y, step) {
            const r = this.ratio, px = pixels(step.fontSize) * r;
            const m = metrics(step.fontSize, step.bold);
            const width = Math.ceil(advance(step.fontSize, step.bold, step.text) * r) + Math.ceil(px);
            const height = Math.ceil(m.lineSpacing * r) + 2;
            const left = Math.floor(x), top = Math.floor(y);
            const [ox, oy] = this.origin;
            if (left - ox >= this.canvas.width || top - oy >= this.canvas.height ||
                left - ox + width + 2 <= 0 || top - oy + height <= 0) return; // beside the part shown
            const scratch = document.createElement("canvas");
            scratch.width = width + 2;
            scratch.height = height;
            const s = scratch.getContext("2d", { willReadFrequently: true });
            s.font = css(px, step.bold);
            s.fillStyle = "#000";
            s.textBaseline = "alphabetic";
            s.fillText(step.text, x - left, y - top + m.ascent * r);
            const cover = s.getImageData(0, 0, scratch.width, scratch.height).data;
            const target = this.ctx.getImageData(left - ox, top - oy, scratch.width, scratch.height);
            const [pr, pg, pb] = step.pen;
            for (let k = 0; k < cover.length; k += 4) {
                if (cover[k + 3] < 128) continue;
                target.data[k] = pr;
                target.data[k + 1] = pg;
                target.data[k + 2] = pb;
                target.data[k + 3] = 255;
            }
            this.ctx.putImageData(target, left - ox, top - oy);
        }
    }

    return { loadFonts: QuibFonts.loadFonts, metrics, advance, CanvasPainter };
})();
