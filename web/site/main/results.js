// The results: kept in the browser's local storage for the module, downloaded as a file and
// loaded from one.

// Local storage as the module reads and writes it: each failure as its name, never thrown.
const storage = {
    get(key) {
        try {
            return { value: localStorage.getItem(key), error: "" };
        } catch (e) {
            return { value: null, error: String(e.name || e) };
        }
    },
    set(key, text) {
        try {
            localStorage.setItem(key, text);
            return "";
        } catch (e) {
            return String(e.name || e);
        }
    },
};

// The results as the file the desktop keeps, in the browser's downloads.
function downloadResults() {
    const blob = new Blob([game.resultsText()], { type: "application/octet-stream" });
    const a = document.createElement("a");
    a.href = URL.createObjectURL(blob);
    a.download = RESULTS_NAME;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 1000);
}

// A results file the person chose, as the module reads it; the module tells what it refused.
async function loadResults(file) {
    const bytes = new TextDecoder("utf-8", { fatal: false }).decode(await file.arrayBuffer());
    busy++;
    try {
        const r = game.loadResults(bytes, file.name);
        if (r.refused) await tell(r.title, r.refused);
        await play(r.entries);
    } finally {
        busy--;
    }
}
