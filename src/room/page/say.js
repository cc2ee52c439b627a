// A text of the page's table (texts.js, made by the program in the phone's language) with each {name} replaced
// by `values[name]`.
export function say(text, values) {
  return text.replace(/\{(\w+)\}/g, (whole, name) =>
    values && values[name] !== undefined ? String(values[name]) : whole);
}
