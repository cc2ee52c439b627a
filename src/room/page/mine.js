// The player's own cards: drawn again only when they change, daubed by a tap or, when the player asks, as each
// call comes; daubs kept for each game and card; hints for calls left undaubed; the caller's verdict on each.

import { texts, say } from "./texts.js";
import { loadDaubs, saveDaubs } from "./store.js";
import { drawCard, showDaubs, cellsOf, showVerdict, fitWords } from "./cards.js";

// The page's own words for each verdict: said alone when the room sent none, else before the room's words.
const verdictTexts = {
  checking: ["verdictChecking", ""],
  wins: ["verdictWins", ""],
  notyet: ["verdictNotYet", "verdictNotYetLead"],
  notmade: ["verdictNotMade", ""],
  confirmed: ["verdictConfirmed", "verdictConfirmedLead"],
  rejected: ["verdictRejected", ""],
};

export class Mine {
  // `view` holds the section's elements; `send(message)` sends to the room (false when not connected).
  constructor(view, key, send) {
    this.view = view;
    this.key = key;
    this.send = send;
    this.state = null;
    this.autoDaub = false;
    this.signature = "";
    this.boxes = new Map(); // card number → its element
    this.daubs = new Map(); // card number → Set of cell indexes
    this.calledAt = new Map(); // call → when this page first saw it
    this.verdicts = new Map(); // card number → { state, text }
    this.hintTimer = 0;
    let resizeFrame = 0;
    window.addEventListener("resize", () => {
      window.cancelAnimationFrame(resizeFrame);
      resizeFrame = window.requestAnimationFrame(() => fitWords(this.view.cards));
    });
  }

  cards() {
    return this.state && this.state.you ? this.state.you.cards : [];
  }

  // A whole state or the player's cards changed.
  show(state) {
    const gameChanged = !this.state || this.state.game.code !== state.game.code;
    this.state = state;
    if (gameChanged) {
      this.daubs.clear();
      this.verdicts.clear();
    }
    const now = Date.now();
    const called = new Set(state.calls.map((call) => call.n));
    for (const n of this.calledAt.keys()) {
      if (!called.has(n))
        this.calledAt.delete(n);
    }
    for (const n of called) {
      if (!this.calledAt.has(n))
        this.calledAt.set(n, now);
    }
    this.draw();
    if (this.autoDaub)
      this.daubCalled(state.calls.map((call) => call.n));
    this.refresh();
  }

  draw() {
    const cards = this.cards();
    const signature = JSON.stringify([this.state.game.code, this.state.game.kind, cards]);
    const you = this.state.you;
    const dealt = cards.filter((card) => card.dealt).map((card) => card.number);
    this.view.dealt.textContent = dealt.length ? say(texts.dealtNote, { numbers: dealt.join(", ") }) : "";
    this.view.dealt.hidden = dealt.length === 0;
    const waiting = you.waiting;
    this.view.waiting.textContent = waiting.length ? say(texts.waiting, { numbers: waiting.join(", ") }) : "";
    this.view.waiting.hidden = waiting.length === 0;
    this.view.noCards.hidden = cards.length > 0 || waiting.length > 0;
    if (signature === this.signature)
      return;
    this.signature = signature;
    this.boxes.clear();
    const actions = {
      daub: (card, index) => this.toggle(card.number, index),
      bingo: (card) => this.claim(card.number),
      drop: (card) => this.drop(card.number),
    };
    this.view.cards.replaceChildren(...cards.map((card) => {
      const box = drawCard(card, this.state.game.kind, this.key, actions);
      this.boxes.set(card.number, box);
      const verdict = this.verdicts.get(card.number);
      if (verdict)
        showVerdict(box, verdict.text, verdict.state);
      return box;
    }));
    window.requestAnimationFrame(() => fitWords(this.view.cards));
  }

  daubsOf(number) {
    let cells = this.daubs.get(number);
    if (!cells) {
      cells = new Set(loadDaubs(this.state.game.code, number));
      this.daubs.set(number, cells);
    }
    return cells;
  }

  keep(number) {
    saveDaubs(this.state.game.code, number, Array.from(this.daubsOf(number)));
  }

  toggle(number, index) {
    const cells = this.daubsOf(number);
    if (cells.has(index))
      cells.delete(index);
    else
      cells.add(index);
    this.keep(number);
    this.refresh();
  }

  // Daubs every cell of the player's cards holding one of `calls`.
  daubCalled(calls) {
    for (const card of this.cards()) {
      const cells = this.daubsOf(card.number);
      const before = cells.size;
      for (const n of calls)
        cellsOf(card, n).forEach((index) => cells.add(index));
      if (cells.size !== before)
        this.keep(card.number);
    }
  }

  called(n) {
    if (!this.calledAt.has(n))
      this.calledAt.set(n, Date.now());
    if (this.autoDaub)
      this.daubCalled([n]);
    this.refresh();
  }

  // A call taken back: its daubs go too when the page made them.
  undone(n) {
    this.calledAt.delete(n);
    if (this.autoDaub) {
      for (const card of this.cards()) {
        const cells = this.daubsOf(card.number);
        cellsOf(card, n).forEach((index) => cells.delete(index));
        this.keep(card.number);
      }
    }
    this.refresh();
  }

  setAutoDaub(on) {
    this.autoDaub = on;
    if (on && this.state) {
      this.daubCalled(this.state.calls.map((call) => call.n));
      this.refresh();
    }
  }

  // Shows every card's daubs and hints, and comes back when the next hint is due.
  refresh() {
    window.clearTimeout(this.hintTimer);
    const now = Date.now();
    let next = Infinity;
    for (const [number, box] of this.boxes)
      next = Math.min(next, showDaubs(box, this.daubsOf(number), this.calledAt, now));
    if (next !== Infinity)
      this.hintTimer = window.setTimeout(() => this.refresh(), Math.max(0, next - now) + 50);
  }

  claim(number) {
    if (!this.send({ type: "bingo", card: number })) {
      this.verdict(number, "", texts.notConnected);
      return;
    }
    this.verdict(number, "checking", "");
  }

  drop(number) {
    if (!window.confirm(say(texts.letGoSure, { number })))
      return;
    if (this.send({ type: "drop", card: number })) {
      this.daubsOf(number).clear();
      this.keep(number);
    }
  }

  // The caller's verdict on card `number`, in the page's words, with the check's own words after them. The
  // words shown are returned for the screen reader.
  verdict(number, state, detail) {
    const [alone, lead] = verdictTexts[state] || ["", ""];
    const text = detail ? [lead && texts[lead], detail].filter(Boolean).join("\n")
                        : alone && say(texts[alone], { card: number });
    this.verdicts.set(number, { state, text });
    const box = this.boxes.get(number);
    if (box)
      showVerdict(box, text, state);
    return text;
  }
}
