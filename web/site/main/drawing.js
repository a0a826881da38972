// The drawing areas and their painters (painter.js): the module's steps are painted on the
// canvas of their drawing area.

// The drawing areas: their canvases and their sizes in logical pixels. The places of the areas
// (quibAreas) are the game module's, written into the page at build, as the first board is.
const place = quibAreas;
const sized = (id, { width, height }) => [id, width, height];
const surfaces = { area: sized("areaCanvas", place.freeArea), board: sized("boardCanvas", place.board),
    chart: sized("chart", place.chart) };
// The review's, drawn only while it is open, at the size it is shown at.
const reviewSurfaces = { reviewBoard: sized("reviewBoardCanvas", place.reviewBoard),
    reviewChart: sized("reviewChartCanvas", place.reviewChart) };
// On a phone the free area's picture shows in parts, each on a canvas of its own at a scale of
// its own (phone.js lays them out): their places in the picture, which hold all they show.
const areaCutouts = { diceCanvas: place.dice, passCanvas: place.passEmblem, historyCanvas: place.history,
    squaresCanvas: place.squares, markersCanvas: place.rollMarkers };

const painters = {};
function canvasPainter(id) {
    if (!painters[id]) {
        const [, width, height] = Object.values(surfaces).find(([of]) => of === id) ||
            Object.values(reviewSurfaces).find(([of]) => of === id) || [];
        const part = areaCutouts[id];
        painters[id] = part ? new QuibPainter.CanvasPainter($(id), part.width, part.height, part.left, part.top)
            : new QuibPainter.CanvasPainter($(id), width, height);
    }
    return painters[id];
}

// The free area's parts, painted alike: each shows what the whole picture would.
const cutoutsPainter = {
    clear: (back) => { for (const id in areaCutouts) canvasPainter(id).clear(back); },
    paint: (step) => { for (const id in areaCutouts) canvasPainter(id).paint(step); },
};

function painter(surface) {
    if (surface === "area" && laidOutForPhone) return cutoutsPainter;
    return canvasPainter((surfaces[surface] || reviewSurfaces[surface])[0]);
}
