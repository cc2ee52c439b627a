// Every word the players' page shows, in one table so that another language can take its place whole.
// "{name}" marks a value put in when the text is used.

export const texts = {
  pageTitle: "Quillbrook",
  scan: "Scan the code on the screen to join.",
  gameCode: "Game {code}",
  connecting: "Connecting…",
  connected: "Connected",
  reconnecting: "Connection lost: trying again…",
  offline: "No network: waiting for it to come back…",
  wrongKey: "This code is not for the game being played now. Scan the code on the screen again.",
  tryAgain: "Try again",
  replaced: "Your cards are open in another tab or phone.",
  takeBack: "Use my cards here",

  latestLabel: "Latest call",
  noCalls: "Waiting for the first call",
  count: "Call {count} of {of}",
  stickyCall: "{call} · {count}",
  earlierLabel: "Before that",
  playingFor: "Playing for",
  announceCall: "Called: {text}",
  announceUndo: "{text} was taken back",

  yourCards: "Your cards",
  noCards: "You have no cards yet. Add your printed card or ask to be dealt cards below.",
  card: "Card {number}",
  dealtNote: "Write these numbers down, they are your cards: {numbers}",
  waiting: "Waiting for the caller's approval: {numbers}",
  free: "FREE",
  bingo: "Bingo!",
  letGo: "Remove",
  letGoSure: "Remove card {number} from this phone?",
  hintLabel: "{text}: called, not daubed yet",

  verdictChecking: "Checking card {card}…",
  verdictWins: "Card {card} wins! The caller is checking it.",
  verdictNotYet: "Not yet on card {card}: keep playing!",
  verdictNotYetLead: "Not yet: keep playing!",
  verdictNotMade: "Card {card} cannot win in this game.",
  verdictConfirmed: "Card {card} wins! Well done!",
  verdictConfirmedLead: "Well done!",
  verdictRejected: "The caller did not accept card {card} this time.",
  winner: "Card {card} wins {pattern}",
  winnerNamed: "Card {card} wins {pattern}: {name}",

  yourName: "Your name",
  nameHint: "Shown to the caller with your cards (up to 24 letters).",
  saveName: "Save name",
  printedHeading: "Add my printed card",
  printedHint: "Type the card number and the three-letter check code printed beside it.",
  cardNumber: "Card number",
  checkCode: "Check code",
  addCard: "Add my printed card",
  dealHeading: "Deal me cards",
  dealHint: "No printed card? The game deals you cards to play on this phone.",
  dealCount: "How many",
  deal: "Deal me cards",

  settingsHeading: "Settings",
  autoDaub: "Daub called numbers for me",
  sound: "Sound on each call",
  vibrate: "Vibrate on each call",

  refused: {
    take: {
      code: "That check code does not match card {card}. Please look at the code printed beside the card's number.",
      held: "Card {card} is already on another phone. The caller can free it for you.",
      card: "There is no card {card} in this game. Please check the number.",
      many: "You have as many cards as one phone may hold.",
      busy: "Too many tries just now. Please wait a minute and try again.",
      approval: "The caller did not let this phone take that card. Please ask the caller about it.",
    },
    deal: {
      many: "You have as many cards as one phone may hold.",
      none: "There are no more cards to deal in this game.",
    },
    bingo: {
      card: "That card is not on this phone any more.",
    },
  },
  notConnected: "Not connected just now: please try again in a moment.",
  refusedOther: "That did not work. Please try again.",
};

// The text `key` names, with each {name} replaced by `values[name]`.
export function say(text, values) {
  return text.replace(/\{(\w+)\}/g, (whole, name) =>
    values && values[name] !== undefined ? String(values[name]) : whole);
}
