#!/usr/bin/python3
# The players' page in a real browser: Debian's chromium, headless, driven by selenium, plays in a room served
# by phone_room_host on 127.0.0.1. It takes a printed card (after a wrong check code is refused), follows three
# calls made through the game in play, daubs, presses Bingo! and sees the caller's verdict; keeps its cards and
# daubs through a reload; and gives them up to a second tab. Then it is dealt 90-ball tickets and own-words cards
# and sees them drawn as printed. Screenshots at 390x844 and 768x1024 are left in the folder given.
#
#   phone_page.py HOST_PROGRAM SCREENSHOT_FOLDER
#
# Skipped (exit 77) only when chromium or its driver is not installed.

import os
import queue
import shutil
import subprocess
import sys
import tempfile
import threading

SKIP = 77
# Generous: the CI machine is a busy 2-core box.
PATIENCE = 60

CHROMIUM = next((path for path in ("/usr/lib/chromium/chromium", shutil.which("chromium") or "")
                 if path and os.access(path, os.X_OK)), None)
DRIVER = shutil.which("chromedriver") or ("/usr/bin/chromedriver" if os.access("/usr/bin/chromedriver", os.X_OK)
                                          else None)
if CHROMIUM is None or DRIVER is None:
    print("SKIP: chromium and chromium-driver (Debian packages) are needed for the phone page test")
    sys.exit(SKIP)

from selenium import webdriver  # noqa: E402  (after the skip: the packages come together)
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support.ui import Select, WebDriverWait  # noqa: E402


class Host:
    """The room host program: lines to its stdin, its answers read with a bound."""

    def __init__(self, command):
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                        bufsize=1)
        self.lines = queue.Queue()
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        for line in self.process.stdout:
            self.lines.put(line.rstrip("\n"))
        self.lines.put(None)

    def line(self):
        try:
            line = self.lines.get(timeout=PATIENCE)
        except queue.Empty:
            raise AssertionError("the room host said nothing for %d s" % PATIENCE)
        if line is None:
            raise AssertionError("the room host ended (exit %s)" % self.process.poll())
        return line

    def expect(self, word):
        words = self.line().split(" ")
        if words[0] != word:
            raise AssertionError("the room host said %r, not %r" % (" ".join(words), word))
        return words[1:]

    def ask(self, command, word):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        return self.expect(word)

    def close(self):
        if self.process.poll() is None:
            try:
                self.process.stdin.write("quit\n")
                self.process.stdin.close()
                self.process.wait(timeout=PATIENCE)
            except (OSError, subprocess.TimeoutExpired):
                self.process.kill()
                self.process.wait()


def browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     "--user-data-dir=" + profile, "--no-first-run", "--disable-sync", "--disable-extensions",
                     "--disable-background-networking", "--disable-component-update", "--disable-default-apps",
                     "--window-size=390,844"):
        options.add_argument(argument)
    return webdriver.Chrome(service=Service(DRIVER), options=options)


def phone_size(driver, width, height):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": True})


class Page:
    def __init__(self, driver):
        self.driver = driver

    def until(self, what, check):
        try:
            return WebDriverWait(self.driver, PATIENCE).until(lambda driver: check())
        except Exception as error:
            raise AssertionError("the page did not show %s: %s" % (what, error)) from None

    def text(self, selector):
        found = self.driver.find_elements(By.CSS_SELECTOR, selector)
        return found[0].text if found else ""

    def shown(self, selector):
        found = self.driver.find_elements(By.CSS_SELECTOR, selector)
        return bool(found) and found[0].is_displayed()

    def see_text(self, selector, words):
        self.until("%r in %s" % (words, selector), lambda: words in self.text(selector))

    def card(self, number):
        return '.card[data-card="%s"]' % number

    def cell(self, number, index):
        return '%s button.cell[data-index="%d"]' % (self.card(number), index)

    def daubed(self, number, index):
        return self.driver.find_element(By.CSS_SELECTOR, self.cell(number, index)).get_attribute("aria-pressed") \
            == "true"

    def take(self, number, code):
        for field, value in (("take-card", number), ("take-code", code)):
            box = self.driver.find_element(By.ID, field)
            box.clear()
            box.send_keys(value)
        self.driver.find_element(By.CSS_SELECTOR, "#take-form button[type=submit]").click()

    def shoot(self, folder, name, selector=None):
        if selector:
            self.driver.execute_script("document.querySelector(arguments[0]).scrollIntoView({block: 'end'})",
                                       selector)
        path = os.path.join(folder, name)
        self.driver.save_screenshot(path)
        print("screenshot", path)


def play(host, page, folder):
    join = host.expect("join")[0]
    winning, winning_code = host.expect("card")
    other, other_code = host.expect("other")
    host.expect("ready")
    driver = page.driver

    print("A page without the join key only asks to scan the code")
    driver.get(join.split("?")[0])
    page.until("the scan notice", lambda: page.shown("#scan") and not page.shown("#room"))

    print("The room before any card: the game's code, the calls made, the pattern")
    driver.get(join)
    page.see_text("#code", "ABC234")
    page.see_text("#count", "Call 5 of 75")
    page.until("five earlier calls", lambda: len(driver.find_elements(By.CSS_SELECTOR, "#earlier li")) == 4)
    page.until("the pattern drawn", lambda: driver.find_elements(By.CSS_SELECTOR, "#pattern .on"))

    print("A wrong check code is refused, kindly")
    assert winning_code != other_code, "two cards with one check code"
    page.take(other, winning_code)
    page.see_text("#take-answer", "does not match")
    assert not driver.find_elements(By.CSS_SELECTOR, page.card(other))

    print("The printed card with its right code is taken")
    page.take(winning, winning_code)
    page.until("card " + winning, lambda: page.shown(page.card(winning)))
    assert page.text("#take-answer") == ""

    print("Three calls made through the game in play reach the page")
    for count in (6, 7, 8):
        number = host.ask("call", "called")[0]
        page.see_text("#count", "Call %d of 75" % count)
        page.see_text("#latest", number)
        page.until("call %s told to screen readers" % number,
                   lambda: number in driver.find_element(By.ID, "announce").get_attribute("textContent"))

    print("The first row, called before the card was taken, is hinted; daubed, then Bingo!")
    row = [column * 5 for column in range(5)]  # cells are numbered column * rows + row
    hinted = page.card(winning) + " button.cell.hint"
    page.until("the called cells hinted",
               lambda: sorted(int(cell.get_attribute("data-index")) for cell in driver.find_elements(
                   By.CSS_SELECTOR, hinted)) == row)
    for index in row:
        driver.find_element(By.CSS_SELECTOR, page.cell(winning, index)).click()
        page.until("cell %d daubed" % index, lambda: page.daubed(winning, index))
    driver.find_element(By.CSS_SELECTOR, page.card(winning) + " .bingo").click()
    verdict = page.card(winning) + " .verdict"
    page.until("the claim being checked", lambda: page.shown(verdict + ".is-checking") or page.shown(verdict + ".is-wins"))
    assert host.ask("confirm", "confirmed") == ["1"]
    page.until("the win confirmed", lambda: page.shown(verdict + ".is-confirmed"))
    page.see_text("#winners", winning)

    phone_size(driver, 390, 844)
    driver.execute_script("document.querySelector(arguments[0]).scrollIntoView({block: 'end'})", verdict)
    page.until("the latest call kept in sight above the card", lambda: page.shown("#sticky"))
    page.shoot(folder, "phone-390x844.png", verdict)
    phone_size(driver, 768, 1024)
    page.shoot(folder, "phone-768x1024.png", verdict)
    phone_size(driver, 390, 844)

    print("A reload keeps the card and its daubs")
    driver.refresh()
    page.until("card %s after the reload" % winning, lambda: page.shown(page.card(winning)))
    page.see_text("#link", "Connected")
    page.see_text("#count", "Call 8 of 75")
    for index in row:
        assert page.daubed(winning, index), "cell %d lost its daub in the reload" % index

    print("A lost connection comes back by itself and catches up with the call it missed")
    host.ask("stop", "stopped")
    page.see_text("#link", "trying again")
    number = host.ask("call", "called")[0]
    host.ask("start", "started")
    page.see_text("#count", "Call 9 of 75")
    page.see_text("#latest", number)
    page.see_text("#link", "Connected")
    for index in row:
        assert page.daubed(winning, index), "cell %d lost its daub in the lost connection" % index

    print("A second tab takes the cards over; the first says so and can take them back")
    first = driver.current_window_handle
    driver.switch_to.new_window("tab")
    second = driver.current_window_handle
    driver.get(join)
    page.until("card %s in the second tab" % winning, lambda: page.shown(page.card(winning)))
    driver.switch_to.window(first)
    page.see_text("#stopped-text", "open in another tab or phone")
    assert not page.shown("#room")
    driver.find_element(By.ID, "take-back").click()
    page.until("card %s back in the first tab" % winning, lambda: page.shown(page.card(winning)))
    driver.switch_to.window(second)
    page.see_text("#stopped-text", "open in another tab or phone")

    count = int(host.ask("phones", "phones")[0])
    holders = [line for line in (host.line() for _ in range(count)) if line.split("|")[1] == winning]
    assert len(holders) == 1 and holders[0].endswith("|connected"), "card %s held by %s" % (winning, holders)


# Cells every card of the kind has, how many of them are blank (a ticket's) or free (the centre), and its
# column heads.
SHAPES = {"90": (27, 12, 0, ""), "words": (25, 0, 1, "BINGO")}


def deal(host, page, folder, kind, count):
    join = host.expect("join")[0]
    for word in ("card", "other", "ready"):
        host.expect(word)
    driver = page.driver
    print("Dealt %d cards of a %s game, drawn as printed" % (count, kind))
    phone_size(driver, 390, 844)
    driver.get(join)
    page.see_text("#code", "ABC234")
    Select(driver.find_element(By.ID, "deal-count")).select_by_visible_text(str(count))
    driver.find_element(By.CSS_SELECTOR, "#deal-form button[type=submit]").click()
    page.until("%d cards dealt" % count, lambda: len(driver.find_elements(By.CSS_SELECTOR, ".card")) == count)
    cells, blanks, free, heads = SHAPES[kind]
    for card in driver.find_elements(By.CSS_SELECTOR, ".card"):
        number = card.get_attribute("data-card")
        page.see_text("#dealt", number)
        assert len(card.find_elements(By.CSS_SELECTOR, ".cell")) == cells, "card %s: cells" % number
        assert len(card.find_elements(By.CSS_SELECTOR, ".cell.blank")) == blanks, "card %s: blanks" % number
        assert len(card.find_elements(By.CSS_SELECTOR, ".cell.free")) == free, "card %s: free centre" % number
        assert "".join(head.text for head in card.find_elements(By.CSS_SELECTOR, ".head")) == heads, \
            "card %s: heads" % number
    page.until("every word fitted in its cell", lambda: driver.execute_script(
        "return Array.from(document.querySelectorAll('.cell')).every("
        "  cell => cell.scrollWidth <= cell.clientWidth && cell.scrollHeight <= cell.clientHeight)"))
    page.shoot(folder, "phone-%s-390x844.png" % kind, ".card .bingo")


def in_german(host, page, folder):
    join = host.expect("join")[0]
    host.expect("card")
    host.expect("other")
    host.expect("ready")
    driver = page.driver
    print("A phone that wants German gets the page in German, and English when it wants what there is not")
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setExtraHTTPHeaders", {"headers": {"Accept-Language": "de-AT,de;q=0.9,en;q=0.5"}})
    driver.get(join)
    page.see_text("#count", "Ziehung 5 von 75")
    page.until("the page's language", lambda: driver.execute_script("return document.documentElement.lang") == "de")
    page.shoot(folder, "phone-de-390x844.png")
    driver.execute_cdp_cmd("Network.setExtraHTTPHeaders", {"headers": {"Accept-Language": "ja,pl;q=0.8"}})
    driver.get(join)
    page.see_text("#count", "Call 5 of 75")
    driver.execute_cdp_cmd("Network.setExtraHTTPHeaders", {"headers": {}})


def main():
    program, folder = sys.argv[1], sys.argv[2]
    os.makedirs(folder, exist_ok=True)
    with tempfile.TemporaryDirectory() as profile:
        driver = browser(profile)
        page = Page(driver)
        host = None
        try:
            phone_size(driver, 390, 844)
            host = Host([program])
            play(host, page, folder)
            for kind, count in (("90", 2), ("words", 1)):
                host.close()
                host = Host([program, kind])
                deal(host, page, folder, kind, count)
            host.close()
            host = Host([program])
            in_german(host, page, folder)
        except Exception:
            page.shoot(folder, "phone-failure.png")
            for entry in driver.get_log("browser"):
                print("browser:", entry.get("message"))
            raise
        finally:
            driver.quit()
            if host:
                host.close()
    print("PASS")


if __name__ == "__main__":
    main()
