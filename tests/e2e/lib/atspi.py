"""Reads and drives a running player through the accessibility bus.

Usage: atspi.py PID [--in TITLE] [--beside NAME] COMMAND [ARGS]

  buttons            the push buttons on screen, one per line:
                     NAME<TAB>X Y W H<TAB>enabled|disabled
  labels             the texts of the labels on screen, one per line
  click NAME         does the default action of the push button NAME on screen
  table              the first table on screen: "ROWS COLUMNS", then one line
                     per row with its cells' texts joined by TABs (a line
                     break inside a cell is written as the two characters \\n)
  cell ROW COLUMN    the screen extents "X Y W H" of one table cell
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
entries of one menu, when a button elsewhere has the same name). A table's
cells are reached through its table interface, never by walking its
children: a list of tracks can hold tens of thousands of them. Exits 1 with a message on standard error
when the program or the object is not there (yet); callers poll.
"""

import sys

import pyatspi

TABLE_ROLES = (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE)
ONLY_IN = None  # the name of the one toplevel to look in, from --in
BESIDE = None  # the name of a sibling the push buttons must have, from --beside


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


def walk(node):
    """Showing descendants of node, depth first; tables are yielded, not entered."""
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None or not showing(child):
            continue
        yield child
        if child.getRole() not in TABLE_ROLES:
            yield from walk(child)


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


def first_table(app):
    for node in everything(app):
        if node.getRole() in TABLE_ROLES:
            return node
    raise Missing("no table on screen")


def cmd_buttons(app):
    for b in push_buttons(app):
        x, y, w, h = extents(b)
        enabled = b.getState().contains(pyatspi.STATE_SENSITIVE)
        print(f"{b.name}\t{x} {y} {w} {h}\t{'enabled' if enabled else 'disabled'}")


def cmd_labels(app):
    for n in everything(app):
        if n.getRole() == pyatspi.ROLE_LABEL and n.name:
            print(n.name)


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


def first_named(app, name):
    for node in everything(app):
        if node.name == name:
            return node
    raise Missing(f'nothing named "{name}" on screen')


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
    "click": (cmd_click, [str]),
    "table": (cmd_table, []),
    "cell": (cmd_cell, [int, int]),
    "where": (cmd_where, [str]),
    "states": (cmd_states, [str]),
    "text": (cmd_text, [str]),
    "windows": (cmd_windows, []),
    "tree": (cmd_tree, []),
}


def main(argv):
    global ONLY_IN, BESIDE
    while len(argv) >= 4 and argv[2] in ("--in", "--beside"):
        if argv[2] == "--in":
            ONLY_IN = argv[3]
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
