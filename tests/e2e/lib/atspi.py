"""Reads and drives a running player through the accessibility bus.

Usage: atspi.py PID [--in TITLE] [--beside NAME] [--table N] [--role ROLE] [--deep]
                 COMMAND [ARGS]

  buttons            the push buttons on screen, one per line:
                     NAME<TAB>X Y W H<TAB>enabled|disabled
  labels             the texts of the labels on screen, one per line
  wait-label TEXT MS waits up to MS milliseconds for a label reading TEXT to
                     be on screen, asking again at once after each look; for
                     short-lived notices, which a new process per look (its
                     start-up alone) can miss on a busy machine
  click NAME         does the default action of the push button NAME on screen
  table              the first table on screen: "ROWS COLUMNS", then one line
                     per row with its cells' texts joined by TABs (a line
                     break inside a cell is written as the two characters \\n)
  cell ROW COLUMN    the screen extents "X Y W H" of one table cell
  tables             the tables on screen in tree order, one per line:
                     "ROWS COLUMNS<TAB>X Y W H"
  fields             the editable text fields on screen, one per line:
                     NAME<TAB>X Y W H<TAB>TEXT (NAME empty when unnamed)
  where NAME         the screen extents "X Y W H" of the first object on
                     screen named NAME, whatever its role
  states NAME        the states of the first object on screen named NAME,
                     one per line (focused, editable, ...)
  text NAME          the text held by the first object on screen named NAME
                     (what is typed into a text field)
  windows            the toplevels of the program: ROLE<TAB>NAME per line
  tree               the whole accessible tree, tables left closed (debugging)

Only what is on screen (state "showing") counts; --in TITLE looks only inside
the program's toplevel window named TITLE (a dialog, say); --beside NAME
keeps only the push buttons that share their parent with one named NAME (the
entries of one menu, when a button elsewhere has the same name); --table N
makes table and cell read the Nth table on screen (from 0, in the order of
the tables command) instead of the first; --deep also looks inside the small
tables (up to 200 children: the key chips of a flow box, say), where what is
visible counts, on screen or scrolled away (compare the extents); --role
ROLE makes where, states and text look only at objects of that role (as
the tree command names them: label, push button, ...). A table's
cells are reached through its table interface, never by walking its
children: a list of tracks can hold tens of thousands of them. Exits 1 with a message on standard error
when the program or the object is not there (yet); callers poll.
"""

import sys
import time

import pyatspi

TABLE_ROLES = (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE)
ONLY_IN = None  # the name of the one toplevel to look in, from --in
BESIDE = None  # the name of a sibling the push buttons must have, from --beside
TABLE_INDEX = 0  # which table on screen table and cell read, from --table
DEEP = False  # whether walk enters tables of at most DEEP_LIMIT children, from --deep
DEEP_LIMIT = 200
ROLE = None  # the role name where, states and text look for, from --role


class Missing(Exception):
    pass


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:  # an application leaving the bus mid-walk
            continue
    raise Missing(f"no accessible application for pid {pid}")


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def visible(node):
    return node.getState().contains(pyatspi.STATE_VISIBLE)


def walk(node, in_table=False):
    """Showing descendants of node, depth first; tables are yielded, not entered
    (entered with --deep when small)."""
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        # Inside a flow box that scrolled, the toolkit reports its children as
        # not showing (it measures them against the scroll offset in the flow
        # box's own coordinates): there only "visible" is asked; callers check
        # the extents.
        if child is None or not (visible(child) if in_table else showing(child)):
            continue
        yield child
        if child.getRole() not in TABLE_ROLES:
            yield from walk(child, in_table)
        elif DEEP and child.childCount <= DEEP_LIMIT:
            yield from walk(child, True)


def toplevels(app):
    return [app.getChildAtIndex(i) for i in range(app.childCount)]


def everything(app):
    for top in toplevels(app):
        if top is not None and showing(top) and (ONLY_IN is None or top.name == ONLY_IN):
            yield top
            yield from walk(top)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def has_sibling_named(node, name):
    parent = node.parent
    if parent is None:
        return False
    return any(parent.getChildAtIndex(i).name == name for i in range(parent.childCount))


def push_buttons(app):
    found = [n for n in everything(app) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    if BESIDE is not None:
        found = [n for n in found if has_sibling_named(n, BESIDE)]
    return found


def cell_text(cell):
    # A column with several renderers is a parent cell whose children hold the texts.
    if cell is None:
        return ""
    if cell.childCount == 0:
        text = cell.name or ""
    else:
        parts = [cell.getChildAtIndex(i).name for i in range(cell.childCount)]
        text = " | ".join(p for p in parts if p)
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", " ")


def tables_on_screen(app):
    return [node for node in everything(app) if node.getRole() in TABLE_ROLES]


def first_table(app):
    found = tables_on_screen(app)
    if TABLE_INDEX < len(found):
        return found[TABLE_INDEX]
    raise Missing(f"no table {TABLE_INDEX} on screen ({len(found)} there)")


def cmd_buttons(app):
    for b in push_buttons(app):
        x, y, w, h = extents(b)
        enabled = b.getState().contains(pyatspi.STATE_SENSITIVE)
        print(f"{b.name}\t{x} {y} {w} {h}\t{'enabled' if enabled else 'disabled'}")


def cmd_labels(app):
    for n in everything(app):
        if n.getRole() == pyatspi.ROLE_LABEL and n.name:
            print(n.name)


def label_showing(app, text):
    return any(n.getRole() == pyatspi.ROLE_LABEL and n.name == text for n in everything(app))


def cmd_wait_label(app, text, ms):
    deadline = time.monotonic() + ms / 1000
    while True:
        try:
            if label_showing(app, text):
                return
        except Exception:  # objects vanish while the program rebuilds its layout
            pass
        if time.monotonic() >= deadline:
            raise Missing(f'no label "{text}" on screen within {ms} ms')
        time.sleep(0.01)


def cmd_click(app, name):
    for b in push_buttons(app):
        if b.name == name:
            action = b.queryAction()
            for i in range(action.nActions):
                if action.getName(i) == "click":
                    action.doAction(i)
                    return
            raise Missing(f'button "{name}" has no click action')
    raise Missing(f'no push button "{name}" on screen')


def cmd_table(app):
    table = first_table(app).queryTable()
    rows, columns = table.nRows, table.nColumns
    print(f"{rows} {columns}")
    for r in range(rows):
        print("\t".join(cell_text(table.getAccessibleAt(r, c)) for c in range(columns)))


def cmd_cell(app, row, column):
    table = first_table(app).queryTable()
    if not (0 <= row < table.nRows and 0 <= column < table.nColumns):
        raise Missing(f"no cell ({row}, {column}) in a {table.nRows}x{table.nColumns} table")
    x, y, w, h = extents(table.getAccessibleAt(row, column))
    print(f"{x} {y} {w} {h}")


def cmd_tables(app):
    for node in tables_on_screen(app):
        table = node.queryTable()
        x, y, w, h = extents(node)
        print(f"{table.nRows} {table.nColumns}\t{x} {y} {w} {h}")


def cmd_fields(app):
    for node in everything(app):
        if not node.getState().contains(pyatspi.STATE_EDITABLE):
            continue
        try:
            text = node.queryText()
        except NotImplementedError:
            continue
        x, y, w, h = extents(node)
        value = text.getText(0, text.characterCount).replace("\n", " ").replace("\t", " ")
        print(f"{node.name or ''}\t{x} {y} {w} {h}\t{value}")


def first_named(app, name):
    for node in everything(app):
        if node.name == name and (ROLE is None or node.getRoleName() == ROLE):
            return node
    raise Missing(f'nothing named "{name}" on screen' + (f" with role {ROLE}" if ROLE else ""))


def cmd_where(app, name):
    x, y, w, h = extents(first_named(app, name))
    print(f"{x} {y} {w} {h}")


def cmd_states(app, name):
    for state in first_named(app, name).getState().getStates():
        print(pyatspi.stateToString(state))


def cmd_text(app, name):
    text = first_named(app, name).queryText()
    print(text.getText(0, text.characterCount))


def cmd_windows(app):
    for top in toplevels(app):
        if top is not None and showing(top):
            print(f"{top.getRoleName()}\t{top.name}")


def cmd_tree(app):
    def dump(node, depth):
        print(f"{'  ' * depth}{node.getRoleName()} \"{node.name}\"")
        if node.getRole() in TABLE_ROLES:
            return
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None and showing(child):
                dump(child, depth + 1)

    for top in toplevels(app):
        if top is not None:
            dump(top, 0)


COMMANDS = {
    "buttons": (cmd_buttons, []),
    "labels": (cmd_labels, []),
    "wait-label": (cmd_wait_label, [str, int]),
    "click": (cmd_click, [str]),
    "table": (cmd_table, []),
    "cell": (cmd_cell, [int, int]),
    "tables": (cmd_tables, []),
    "fields": (cmd_fields, []),
    "where": (cmd_where, [str]),
    "states": (cmd_states, [str]),
    "text": (cmd_text, [str]),
    "windows": (cmd_windows, []),
    "tree": (cmd_tree, []),
}


def main(argv):
    global ONLY_IN, BESIDE, TABLE_INDEX, DEEP, ROLE
    while (len(argv) >= 3 and argv[2] == "--deep") or (
        len(argv) >= 4 and argv[2] in ("--in", "--beside", "--table", "--role")
    ):
        if argv[2] == "--deep":
            DEEP = True
            argv = argv[:2] + argv[3:]
            continue
        if argv[2] == "--in":
            ONLY_IN = argv[3]
        elif argv[2] == "--role":
            ROLE = argv[3]
        elif argv[2] == "--table":
            try:
                TABLE_INDEX = int(argv[3])
            except ValueError:
                print(f"--table takes a number, not {argv[3]!r}", file=sys.stderr)
                return 64
        else:
            BESIDE = argv[3]
        argv = argv[:2] + argv[4:]
    if len(argv) < 3 or argv[2] not in COMMANDS:
        print(__doc__, file=sys.stderr)
        return 64
    run, kinds = COMMANDS[argv[2]]
    if len(argv) != 3 + len(kinds):
        print(f"{argv[2]} takes {len(kinds)} argument(s)", file=sys.stderr)
        return 64
    try:
        args = [kind(value) for kind, value in zip(kinds, argv[3:])]
        run(application(int(argv[1])), *args)
    except (Missing, ValueError) as e:
        print(e, file=sys.stderr)
        return 1
    except Exception as e:  # objects vanish while the program rebuilds its layout
        print(f"accessibility query failed: {e!r}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
