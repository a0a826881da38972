// Loads the game's module and writes the message line a new game shows.
"use strict";

createQuib().then((quib) => {
    const line = quib.UTF8ToString(quib._quibFirstLine());
    document.getElementById("message").textContent = line;
    document.body.dataset.ready = "yes";
});
