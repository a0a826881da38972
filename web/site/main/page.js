// The page of the game: it forwards the person's events to the game's module and shows what
// the module tells it, in the module's order. Every text, every key's meaning and every cell of
// the board comes from the module; the page lays out, waits and draws.
// The build writes these files into the page as one script, in the order web/CMakeLists.txt
// gives them (page_script), this one first: what they share is declared here.

const $ = (id) => document.getElementById(id);

// The game's module and its Game, once the module has taken over (start.js).
let game = null;
let quib = null;
