// Runs before quib-sim's loader under Node. A replay lasts a fraction of a second: WebAssembly
// compiled by V8's baseline compiler alone starts sooner, and its optimizing compiler would
// only add time.
require("v8").setFlagsFromString("--liftoff-only");
