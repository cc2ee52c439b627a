// The player's cards drawn as printed: a 75-ball card under its B I N G O heads with its free centre, a 90-ball
// ticket with its blanks, own words fitted in their cells, own pictures. A tap daubs a cell or takes its daub
// off; a called number left undaubed is hinted after a while.

import { texts, say } from "./texts.js";
import { element, picture } from "./board.js";

// How long a called number may stay undaubed before its cell is hinted.
export const hintDelay = 10000;
// The smallest size own words are shrunk to so that they fit their cell.
const smallestText = 9;

function cellAt(card, column, row) {
  const cells = Array.isArray(card.cells) ? card.cells : [];
  return cells[column * card.rows + row] || { n: 0, text: "", free: false };
}

// `actions.daub(card, index)` toggles a cell's daub, `actions.bingo(card)` claims the card, `actions.drop(card)`
// lets it go. Returns the card's element; its cells carry their index and call.
export function drawCard(card, kind, key, actions) {
  const box = element("section", "card kind-" + kind);
  box.dataset.card = card.number;
  const title = element("h3", "card-number", say(texts.card, { number: card.number }));
  const top = element("div", "card-top");
  top.append(title);
  const drop = element("button", "drop", texts.letGo);
  drop.type = "button";
  drop.addEventListener("click", () => actions.drop(card));
  top.append(drop);
  box.append(top);

  const columns = Math.max(1, Math.min(9, card.columns | 0));
  const rows = Math.max(1, Math.min(9, card.rows | 0));
  const frame = element("div", "grid-frame");
  const grid = element("div", "grid cols-" + columns);
  grid.setAttribute("role", "group");
  grid.setAttribute("aria-label", title.textContent);
  const heads = Array.isArray(card.heads) ? card.heads : [];
  if (heads.length === columns) {
    for (const head of heads)
      grid.append(element("span", "head", head));
  }
  for (let row = 0; row < rows; ++row) {
    for (let column = 0; column < columns; ++column)
      grid.append(drawCell(card, cellAt(card, column, row), column * rows + row, kind, key, actions));
  }
  frame.append(grid);
  box.append(frame);

  const bingo = element("button", "bingo", texts.bingo);
  bingo.type = "button";
  bingo.addEventListener("click", () => actions.bingo(card));
  box.append(bingo);
  const verdict = element("p", "verdict");
  verdict.hidden = true;
  box.append(verdict);
  return box;
}

function drawCell(card, cell, index, kind, key, actions) {
  if (cell.free) {
    const free = element("span", "cell free daubed", cell.text || texts.free);
    return free;
  }
  if (!(cell.n > 0))
    return element("span", "cell blank");
  const button = element("button", "cell");
  button.type = "button";
  button.dataset.index = String(index);
  button.dataset.n = String(cell.n);
  button.dataset.text = cell.text;
  if (kind === "pictures") {
    button.append(picture(cell.n, cell.text, key, "cell-picture"));
  } else {
    button.append(element("span", "cell-text", cell.text));
  }
  button.setAttribute("aria-pressed", "false");
  button.addEventListener("click", () => actions.daub(card, index));
  return button;
}

// Shows the daubs `daubed` (a Set of cell indexes) and hints the cells whose call (`calledAt`: call → time it
// was seen) is older than the hint delay and not daubed. Returns the time the next hint is due, or Infinity.
export function showDaubs(box, daubed, calledAt, now) {
  let nextHint = Infinity;
  for (const cell of box.querySelectorAll("button.cell")) {
    const index = Number(cell.dataset.index);
    const on = daubed.has(index);
    cell.classList.toggle("daubed", on);
    cell.setAttribute("aria-pressed", on ? "true" : "false");
    const seen = calledAt.get(Number(cell.dataset.n));
    let hinted = false;
    if (!on && seen !== undefined) {
      const due = seen + hintDelay;
      hinted = now >= due;
      if (!hinted)
        nextHint = Math.min(nextHint, due);
    }
    cell.classList.toggle("hint", hinted);
    const text = cell.dataset.text;
    // Its daub is told by aria-pressed; a hint, in words.
    cell.setAttribute("aria-label", hinted ? say(texts.hintLabel, { text }) : text);
  }
  return nextHint;
}

// The cell indexes of `card` that hold call `n`.
export function cellsOf(card, n) {
  const found = [];
  const cells = Array.isArray(card.cells) ? card.cells : [];
  cells.forEach((cell, index) => {
    if (cell && cell.n === n && !cell.free)
      found.push(index);
  });
  return found;
}

export function showVerdict(box, text, state) {
  const verdict = box.querySelector(".verdict");
  verdict.textContent = text;
  verdict.hidden = !text;
  verdict.className = "verdict" + (state ? " is-" + state : "");
}

// Own words shrink until each fits its cell; numbers are short and keep their size.
export function fitWords(box) {
  for (const text of box.querySelectorAll(".kind-words .cell-text")) {
    text.style.fontSize = "";
    text.classList.remove("squeezed");
    const cell = text.parentElement;
    const overflows = () => cell.scrollWidth > cell.clientWidth || cell.scrollHeight > cell.clientHeight;
    let size = parseFloat(window.getComputedStyle(text).fontSize);
    while (size > smallestText && overflows()) {
      size -= 1;
      text.style.fontSize = size + "px";
    }
    // A word too long for its cell even so is broken where it must be.
    if (overflows())
      text.classList.add("squeezed");
  }
}
