// The captions of the controls, with their access keys, and the other texts the module gives
// the page's elements by their data- attributes.

// "&Spiel": the text with its access key underlined, and the key.
function showCaption(element, caption) {
    const at = caption.indexOf("&");
    element.textContent = "";
    if (at < 0 || at + 1 >= caption.length) {
        element.textContent = caption;
        delete element.dataset.key;
        return;
    }
    const key = caption[at + 1];
    const u = document.createElement("u");
    u.textContent = key;
    element.append(caption.slice(0, at), u, caption.slice(at + 2));
    element.dataset.key = key.toLowerCase();
}

function applyCaptions() {
    for (const el of document.querySelectorAll("[data-caption]")) {
        const [window, control] = el.dataset.caption.split("/");
        showCaption(el, game.caption(window, control));
    }
    for (const el of document.querySelectorAll("[data-text]")) showCaption(el, game.text(el.dataset.text));
    for (const el of document.querySelectorAll("[data-label]")) el.setAttribute("aria-label", game.text(el.dataset.label));
    for (const el of document.querySelectorAll("[data-tooltip]")) el.title = game.text(el.dataset.tooltip);
    for (const el of document.querySelectorAll("[data-description]")) el.setAttribute("aria-description", game.text(el.dataset.description));
    document.documentElement.lang = game.language();
}
