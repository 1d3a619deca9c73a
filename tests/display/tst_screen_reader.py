#!/usr/bin/python3
"""The program as a screen reader finds and works it: through Debian's AT-SPI client
(pyatspi, the library the Orca screen reader is built on), in an X session of its own
(xsession.sh: an X server, a window manager and a session bus, whose address the test is
given), with the accessibility bus started on demand as on a desktop. The session's stop ends
the buses' services; the program ends however the test ends.

    with-display.sh STATE tst_screen_reader.py PROGRAM XREPORT

XREPORT says what the X server shows when a check fails: window tree, grabs, screenshot.
"""
import signal
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

APP = 'Зельвика'
MAIN, LIST, HELP = 'Зельвика v1.1', 'Список Ингридиентов', 'Помощь'
WAIT = 30          # seconds for anything to show: the machine may be busy
WHOLE_RUN = 240    # for everything, bus start-up included; ctest's limit is above it

# The recipe panel's captions, each naming one shown value.
CAPTIONS = ['Название магического порошка:', 'Требуемая степень мага:', 'Стихия для развития:',
            'Вариться:', 'Камень:', 'Трава:', 'Металл:', 'В конце:', 'Описание:']

# Powder icon -> the nine values the panel must show, in CAPTIONS order, written out here
# from the recipe book rather than taken from the program's catalogue. Two names that the
# panel sets apart as columns by a run of blanks are heard as two names (HEARD).
POWDERS = {
    'Порошок Здоровья (Увеличение)': [
        'Порошок Здоровья (Увеличение)', 'Магистр (31-35) ', 'Земля', 'Днем', 'Гранит',
        'Желена', 'Золото', 'Амилус',
        'Порошок увеличивает максимальные очки здоровья (от 1550 и более)'],
    'Порошок Очищения': [
        'Порошок Очищения', 'Кандидат(6-10) Велик.Маг(56-60)', 'Вода', 'Днем',
        'Бирюза' + ' ' * 18 + 'Чатлит', 'Парис' + ' ' * 21 + 'Кледер',
        'Медь' + ' ' * 22 + 'Железо', 'Амилус', 'Снимает один мутатор'],
}
HEARD = {'Бирюза' + ' ' * 18 + 'Чатлит': 'Бирюза, Чатлит', 'Парис' + ' ' * 21 + 'Кледер': 'Парис, Кледер',
         'Медь' + ' ' * 22 + 'Железо': 'Медь, Железо'}

# Powders of one name, told apart by their element and degree.
SAME_NAMES = {
    'Порошок Усиления': {'Огонь, Неученый (1-5)', 'Воздух, Ученик (11-15)'},
    'Порошок Ослепления': {'Огонь, Абитуриент (16-20)', 'Земля, Абитуриент (16-20)'},
}
TABS = ['О программе!', 'Создатели', 'Руководство/ И помощь по книге']

# (role, name) of controls each window must offer.
CONTROLS = {
    MAIN: [('push button', 'Закрыть'), ('push button', 'Помощь'),
           ('push button', 'Список Ингридиентов'), ('push button', 'Порошок Пламенных Стрел'),
           ('push button', 'Порошок Амилуса'),
           ('image', 'Огонь'), ('label', 'Огонь'),
           ('label', ' Вода'), ('label', 'Ингридиенты:'), ('label', 'www.sfera.example')]
          + [('label', caption) for caption in CAPTIONS],
    LIST: [('push button', 'Закрыть'), ('push button', 'Помощь'), ('image', 'Золото'),
           ('image', '17) Бирюза'), ('label', '~СПИСОК ИНГРИДИЕНТОВ~'),
           ('label', 'Металлы'), ('text', 'Цветы и Травы:'), ('text', 'Камни:')],
    HELP: [('page tab list', 'О программе!'), ('page tab', 'О программе!'),
           ('page tab', 'Создатели'), ('page tab', 'Руководство/ И помощь по книге'),
           ('label', 'Version history'), ('label', 'Версия: 1.1'), ('image', 'Зельвика'),
           ('image', 'Эльфийка'), ('image', 'Диаграмма'), ('label', 'Команда Зельвики'),
           ('text', 'Руководство/ И помощь по книге')],
}
SHELF_BUTTONS = 35 + 3  # the powder icons, the list button and the banner's two buttons
# The keys that take the selection from the first powder along the first row and one down the
# water column, and the powders it names on its way.
KEYS = ['Right', 'Down']
KEYS_PASS = ['Порошок Здоровья (Лечения)', 'Порошок Ледяных Стрел']


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, find):
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    raise Failure(f'no {what} within {WAIT} s')


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((app for app in desktop if app is not None and app.name == APP), None)


def window(app, title):
    def shown():
        app.clear_cache()
        return next((w for w in app if w is not None and w.name == title and showing(w)), None)
    return wait_for(f'window "{title}"', shown)


def control(win, role, name):
    matches = [c for c in descendants(win) if c.getRoleName() == role and c.name == name]
    check(len(matches) == 1, f'{win.name}: {len(matches)} controls "{name}" of role {role}')
    return matches[0]


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def press(win, name):
    button = control(win, 'push button', name)
    action = button.queryAction()
    check([action.getName(i) for i in range(action.nActions)] == ['Press'],
          f'"{name}" offers no press action of its own')
    action.doAction(0)


def values_by_caption(main):
    """Caption -> the label that names it as its caption ("labelled by")."""
    values = {}
    for node in descendants(main):
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                for i in range(relation.getNTargets()):
                    values.setdefault(relation.getTarget(i).name, []).append(node)
    return values


def test_roles(app):
    for title in (MAIN, LIST, HELP):
        win = window(app, title)
        for role, name in CONTROLS[title]:
            control(win, role, name)
        for node in descendants(win):
            check(node.name or node.getRoleName() in ('filler', 'layered pane', 'scroll bar'),
                  f'{title}: a nameless {node.getRoleName()}')
        if title != HELP:  # the skinned windows show no toolkit containers, and no skin
            for node in win:
                check(node.getRoleName() in ('push button', 'image', 'label', 'text'),
                      f'{title}: "{node.name}" is a {node.getRoleName()}')


def test_buttons_take_the_keyboard(app):
    buttons = [n for n in window(app, MAIN) if n.getRoleName() == 'push button']
    check(len(buttons) == SHELF_BUTTONS, f'{len(buttons)} buttons on the main window')
    for button in buttons:
        check(button.getState().contains(pyatspi.STATE_FOCUSABLE), f'"{button.name}" cannot take the focus')


def test_same_names_told_apart(app):
    main = window(app, MAIN)
    for name, descriptions in SAME_NAMES.items():
        found = {n.description for n in main if n.getRoleName() == 'push button' and n.name == name}
        check(found == descriptions, f'"{name}" is described as {found}')
    vial = control(main, 'image', 'Огонь')
    check(vial.description == 'Под этой пробиркой находятся порошки магии огня',
          f'the fire vial is described as "{vial.description}"')


def test_no_decoration(app):
    for title in (LIST, HELP):
        for node in descendants(window(app, title)):
            check(node.name.replace('-', '').strip() or not node.name,
                  f'{title}: a rule "{node.name}" is read out')
            check(not node.name.isdigit(), f'{title}: the number "{node.name}" is read on its own')


def test_tabs(app):
    help_window = window(app, HELP)
    tabs = [n for n in descendants(help_window) if n.getRoleName() == 'page tab']
    check([t.name for t in tabs] == TABS, f'the tabs read {[t.name for t in tabs]}')
    pages = {n.name for n in descendants(help_window) if n.getRoleName() == 'filler' and n.name}
    check(pages == set(TABS), f'the pages are named {pages}')
    for shown in (1, 2, 0):
        tabs[shown].queryAction().doAction(0)

        def selected():
            for tab in tabs:
                tab.clear_cache()
            return [t.name for t in tabs if t.getState().contains(pyatspi.STATE_SELECTED)]
        wait_for(f'tab "{TABS[shown]}" selected', lambda: selected() == [TABS[shown]])
        check(all(t.getState().contains(pyatspi.STATE_SELECTABLE) for t in tabs), 'a tab is not selectable')


def pump_events():
    while GLib.MainContext.default().iteration(False):
        pass


def test_focus_follows_keys(app):
    """Run first: the main window is active, its first powder selected."""
    main = window(app, MAIN)
    first = wait_for('the first powder focused', lambda: next(
        (n for n in main if n.getRoleName() == 'push button' and n.getState().contains(pyatspi.STATE_FOCUSED)),
        None) or main.clear_cache())
    check(first.name == 'Порошок Пламенных Стрел', f'"{first.name}" has the focus at start')
    focused = []

    def on_focus(event):
        if event.detail1:
            focused.append(event.source.name)
    pyatspi.Registry.registerEventListener(on_focus, 'object:state-changed:focused')
    try:
        for key, powder in zip(KEYS, KEYS_PASS):
            subprocess.run(['xdotool', 'key', key], check=True)

            def heard():
                pump_events()
                return focused and focused[-1] == powder
            wait_for(f'focus on "{powder}"', heard)
    finally:
        pyatspi.Registry.deregisterEventListener(on_focus, 'object:state-changed:focused')
    check(focused == KEYS_PASS, f'focus events for {focused}')
    subprocess.run(['xdotool', 'key', 'Return'], check=True)
    values = values_by_caption(main)
    name = values['Название магического порошка:'][0]
    wait_for(f'"{KEYS_PASS[-1]}" shown', lambda: text_of(name) == KEYS_PASS[-1])
    element = values['Стихия для развития:'][0]
    check(text_of(element) == 'Вода', f'the element reads "{text_of(element)}"')


def test_values_name_their_captions(app):
    values = values_by_caption(window(app, MAIN))
    for caption in CAPTIONS:
        labels = values.get(caption, [])
        check(len(labels) == 1 and labels[0].getRoleName() == 'label',
              f'"{caption}" captions {len(labels)} labels')


def test_powder_icons(app):
    main = window(app, MAIN)
    for icon, row in POWDERS.items():
        press(main, icon)
        values = values_by_caption(main)
        wait_for(f'"{row[0]}" shown', lambda: text_of(values['Название магического порошка:'][0]) == row[0])
        for caption, expected in zip(CAPTIONS, row):
            value = values[caption][0]
            check(text_of(value) == expected, f'{icon}: {caption} reads "{text_of(value)}", not "{expected}"')
            value.clear_cache()
            heard = HEARD.get(expected, expected)
            check(value.name == heard, f'{icon}: {caption} is named "{value.name}", not "{heard}"')


def test_list_button(app):
    press(window(app, MAIN), 'Список Ингридиентов')
    stones = control(window(app, LIST), 'text', 'Камни:')
    check(text_of(stones).split('\n')[0] == 'Камни:', f'the stones list begins "{text_of(stones)[:20]}"')
    herbs = control(window(app, LIST), 'text', 'Цветы и Травы:')
    check(text_of(herbs).split('\n')[1] == '1) Ферегона', 'the herbs list lost its first entry')


def test_help_buttons(app):
    press(window(app, MAIN), 'Помощь')
    guide = control(window(app, HELP), 'text', 'Руководство/ И помощь по книге')
    check(text_of(guide).startswith('Допустим нам нужно сварит порошок лечения, но мы не \n'),
          'the guide does not read as its first line')
    subprocess.run(['wmctrl', '-c', HELP], check=True)
    wait_for('help window closed', lambda: not any(w.name == HELP and showing(w) for w in app))
    press(window(app, LIST), 'Помощь')
    window(app, HELP)


def test_close_buttons(app, program):
    press(window(app, LIST), 'Закрыть')
    wait_for('list window closed', lambda: not any(w.name == LIST and showing(w) for w in app))
    press(window(app, MAIN), 'Закрыть')
    check(program.wait(timeout=WAIT) == 0, 'the program did not end cleanly')


def turn_screen_reader_on():
    """What Orca does when it starts: the toolkit's bridge then exposes the program."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.call_sync('org.a11y.Bus', '/org/a11y/bus', 'org.freedesktop.DBus.Properties', 'Set',
                  GLib.Variant('(ssv)', ('org.a11y.Status', 'ScreenReaderEnabled',
                                         GLib.Variant('b', True))),
                  None, Gio.DBusCallFlags.NONE, WAIT * 1000, None)


class OutOfTime(Exception):
    pass


def out_of_time(*_):
    raise OutOfTime(f'not done within {WHOLE_RUN} s')


def main(program_path, report_path):
    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(WHOLE_RUN)
    program = None
    test = None
    try:
        turn_screen_reader_on()
        program = subprocess.Popen([program_path])
        app = wait_for(f'application "{APP}" on the accessibility bus', find_app)
        # In this order: the keys while the main window is as it started; the roles once the
        # presses have opened all three windows.
        for test in (test_focus_follows_keys, test_powder_icons, test_list_button, test_help_buttons,
                     test_roles, test_buttons_take_the_keyboard, test_values_name_their_captions,
                     test_same_names_told_apart, test_no_decoration, test_tabs):
            test(app)
            print('PASS', test.__name__)
        test = test_close_buttons
        test_close_buttons(app, program)
        print('PASS test_close_buttons')
        return 0
    except (Failure, OutOfTime, GLib.Error, subprocess.SubprocessError) as failure:
        signal.alarm(0)
        print('FAIL', failure, file=sys.stderr)
        label = 'tst_screen_reader-' + (test.__name__ if test else 'start')
        subprocess.run([report_path, label], timeout=WAIT * 4, check=False)
        return 1
    finally:
        signal.alarm(0)
        if program:
            program.kill()
            program.wait()


if __name__ == '__main__':
    sys.exit(main(*sys.argv[1:3]))
