// What the phone keeps through a locked screen, a reload or a lost connection: its token and the last state
// for each join key, the daubs of each game's cards, and the player's own switches. A browser that keeps
// nothing (private browsing, a full store) still plays, it only forgets on reload.

const prefix = "quillbrook.";

function read(name) {
  try {
    const text = window.localStorage.getItem(prefix + name);
    return text === null ? null : JSON.parse(text);
  } catch (error) {
    return null;
  }
}

function write(name, value) {
  try {
    window.localStorage.setItem(prefix + name, JSON.stringify(value));
  } catch (error) {
    // Nothing is kept; the game goes on.
  }
}

// The room of one join key: { token, seq, state }.
export function loadRoom(key) {
  const room = read("room." + key);
  return room && typeof room === "object" ? room : {};
}

export function saveRoom(key, room) {
  write("room." + key, room);
}

// The cells daubed on card `number` of game `code`, as cell indexes.
export function loadDaubs(code, number) {
  const cells = read("daubs." + code + "." + number);
  return Array.isArray(cells) ? cells.filter(Number.isInteger) : [];
}

export function saveDaubs(code, number, cells) {
  write("daubs." + code + "." + number, cells);
}

// The player's switches: automatic daubing, sound, vibration; all off until turned on.
export function loadSwitches() {
  const switches = read("switches");
  return {
    autoDaub: Boolean(switches && switches.autoDaub),
    sound: Boolean(switches && switches.sound),
    vibrate: Boolean(switches && switches.vibrate),
  };
}

export function saveSwitches(switches) {
  write("switches", switches);
}
