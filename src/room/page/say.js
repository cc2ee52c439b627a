// The end of texts.js, which the program makes in the phone's language: a text of its table with each {name}
// replaced by `values[name]`.
export function say(text, values) {
  return text.replace(/\{(\w+)\}/g, (whole, name) =>
    values && values[name] !== undefined ? String(values[name]) : whole);
}
