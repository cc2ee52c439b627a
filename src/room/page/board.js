// The calls as the room sees them: the latest call large, the ones before it, the count, and the pattern or
// stage played drawn as a small card.

import { texts, say } from "./texts.js";

const earlierShown = 5;

export function element(tag, className, text) {
  const made = document.createElement(tag);
  if (className)
    made.className = className;
  if (text !== undefined)
    made.textContent = text;
  return made;
}

// The address of an own-pictures game's picture for call `n`.
export function pictureAddress(n, key) {
  return "/picture/" + encodeURIComponent(n) + "?key=" + encodeURIComponent(key);
}

// The pictures the room could not give: shown by name from then on, not asked for again at every call.
const missingPictures = new Set();

// A picture that cannot be had is shown as its name, or not at all when its name is shown beside it.
export function picture(n, text, key, className, named) {
  const nameInstead = () => named ? document.createTextNode("") : element("span", "picture-name", text);
  if (missingPictures.has(n))
    return nameInstead();
  const image = element("img", className);
  image.alt = named ? "" : text;
  image.decoding = "async";
  image.addEventListener("error", () => {
    missingPictures.add(n);
    image.replaceWith(nameInstead());
  });
  image.src = pictureAddress(n, key);
  return image;
}

// What a call shows: its words, or for an own-pictures game its picture above its name.
export function callFace(call, kind, key) {
  const face = element("span", "call-face");
  if (kind === "pictures") {
    face.append(picture(call.n, call.text, key, "call-picture", true));
    face.append(element("span", "call-caption", call.text));
  } else {
    face.textContent = call.text;
  }
  return face;
}

// The pattern as a small card: its cells (column * rows + row) filled.
export function patternCard(pattern) {
  const columns = Math.max(1, Math.min(9, pattern.columns | 0));
  const rows = Math.max(1, Math.min(9, pattern.rows | 0));
  const filled = new Set(Array.isArray(pattern.cells) ? pattern.cells : []);
  const grid = element("div", "pattern-grid cols-" + columns);
  grid.setAttribute("aria-hidden", "true");
  for (let row = 0; row < rows; ++row) {
    for (let column = 0; column < columns; ++column)
      grid.append(element("span", filled.has(column * rows + row) ? "on" : "off"));
  }
  return grid;
}

export function renderBoard(view, state, key) {
  const calls = state.calls;
  const kind = state.game.kind;
  const latest = calls.length > 0 ? calls[calls.length - 1] : null;
  view.latest.replaceChildren(latest ? callFace(latest, kind, key) : element("span", "no-calls", texts.noCalls));
  view.latest.classList.toggle("is-waiting", !latest);
  view.latest.classList.toggle("is-words", kind === "words");
  view.count.textContent = latest ? say(texts.count, { count: state.count, of: state.of }) : "";
  view.sticky.textContent = latest ? say(texts.stickyCall, { call: latest.text, count: view.count.textContent }) : "";

  const earlier = calls.slice(Math.max(0, calls.length - 1 - earlierShown), Math.max(0, calls.length - 1)).reverse();
  view.earlier.replaceChildren(...earlier.map((call) => {
    const item = element("li", "earlier-call");
    item.append(callFace(call, kind, key));
    return item;
  }));
  view.earlierBox.hidden = earlier.length === 0;

  const pattern = state.pattern || {};
  view.patternName.textContent = pattern.name || "";
  view.pattern.replaceChildren(patternCard(pattern));
  view.stage.textContent = state.stage;
  view.stage.hidden = !state.stage;
}
