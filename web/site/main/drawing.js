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
const painters = {};
function painter(surface) {
    if (!painters[surface]) {
        const [id, width, height] = surfaces[surface] || reviewSurfaces[surface];
        painters[surface] = new QuibPainter.CanvasPainter($(id), width, height);
    }
    return painters[surface];
}
