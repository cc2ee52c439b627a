// The room's state and the player's cards read from a message (or from what the phone kept), every field of
// the kind expected, so that the rest of the page needs no checks of its own. Null when it is not one.

const kinds = ["75", "90", "words", "pictures"];

function text(value) {
  return typeof value === "string" ? value : "";
}

function count(value) {
  return Number.isInteger(value) && value >= 0 ? value : 0;
}

function readCall(call) {
  return call && Number.isInteger(call.n) ? { n: call.n, text: text(call.text) || String(call.n) } : null;
}

function readCell(cell) {
  if (!cell || typeof cell !== "object")
    return { n: 0, text: "", free: false };
  return { n: Number.isInteger(cell.n) ? cell.n : 0, text: text(cell.text), free: cell.free === true };
}

function readCard(card) {
  if (!card || typeof card.number !== "string" || !card.number)
    return null;
  return {
    number: card.number,
    code: text(card.code),
    dealt: card.dealt === true,
    columns: count(card.columns),
    rows: count(card.rows),
    cells: Array.isArray(card.cells) ? card.cells.map(readCell) : [],
    heads: Array.isArray(card.heads) ? card.heads.map(text) : [],
  };
}

export function readYou(you) {
  if (!you || typeof you !== "object")
    return null;
  return {
    name: text(you.name),
    cards: Array.isArray(you.cards) ? you.cards.map(readCard).filter(Boolean) : [],
    waiting: Array.isArray(you.waiting) ? you.waiting.filter((number) => typeof number === "string") : [],
  };
}

export function readState(state) {
  if (!state || typeof state !== "object" || !state.game || typeof state.game !== "object")
    return null;
  const kind = String(state.game.kind);
  const calls = Array.isArray(state.calls) ? state.calls.map(readCall).filter(Boolean) : [];
  const pattern = state.pattern && typeof state.pattern === "object" ? state.pattern : {};
  return {
    game: { code: text(state.game.code), kind: kinds.includes(kind) ? kind : "75", title: text(state.game.title) },
    calls,
    count: Number.isInteger(state.count) ? state.count : calls.length,
    of: count(state.of),
    pattern: {
      name: text(pattern.name),
      columns: count(pattern.columns),
      rows: count(pattern.rows),
      cells: Array.isArray(pattern.cells) ? pattern.cells.filter(Number.isInteger) : [],
    },
    stage: text(state.stage),
    you: readYou(state.you) || { name: "", cards: [], waiting: [] },
  };
}
