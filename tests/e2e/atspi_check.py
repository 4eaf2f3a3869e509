#!/usr/bin/python3
"""The running demo as a screen reader sees it over AT-SPI (pyatspi).

Waits for the demo on the accessibility bus, then checks:
- roles and names of the controls (ROLES), the field labelled by its label "Parameter:", and
  the order of the controls in groups (GROUP_ORDER: tab order, each field after its label);
- the formatted labels' links as link children with the names drawn (described by their
  address, if any), also on a page never shown, and the sample label's text interface (each
  link's characters an underlined run);
- the text pieces (TEXT_PIECES: characters, words, sentences, lines, paragraphs) of every label,
  the memo and every single-line edit at every offset, each answered within a second and
  consistent with the whole text;
- a reader's edit of the field "Parameter:": its text-changed events;
- editing the memo: the label's name-changed event, and children-changed when a link is
  typed into it or deleted;
- focus events from links when tabbing (both label classes); Tab walks every stop of each
  page in order (TAB_WALK), and a page change puts the focus into the new page;
- presses on a page tab and on controls that open dialogs (DIALOGS) are answered at once; each
  dialog is modal, with its title, text and icon; a message is an alert (read whole, however
  short), an input dialog a dialog whose field is named by its prompt;
- the captions beside the URL labels label them and their links (LABELLED);
- back from a dialog opened from a link by the keyboard, the focus news comes from that link,
  and no link says it is focused while the dialog has the keyboard (LINK_RETURNS);
- links on a page not shown have no place on the screen; a hit test on a shown label finds
  its link.
Exits 0 when all holds, 1 with the faults printed.
"""
import sys
import time

import pyatspi

DEADLINE = 30


def find_app(name):
    end = time.time() + DEADLINE
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


# The order a screen reader meets the controls of a group in: the tab order (as the form
# description gives it), each field's label just before the field.
GROUP_ORDER = {
    "Input dialog:": ["Input text:", "Input text:", "InputStr()", "InputInt()",
                      "InputPassword()", "ShowInput()", "Input num:", "Input num:"],
    "Special dialogs:": ["ShowErr('caption')", "ShowErr()", "ShowInfo()"],
}


# Roles (as AT-SPI names them; Qt's grouping is a panel there) and names of the demo's controls.
LABEL, GROUP = ("label", "static"), ("grouping", "panel")
ROLES = [
    ("DecorLabel Demo", ("frame",)),
    ("Parameter:", LABEL),
    ("Result:", LABEL),
    ("Example of TDecorLabel with editable CaptionStrings:", GROUP),
    ("Universal dialog:", GROUP),
    ("Icon:", GROUP),
    ("Buttons:", GROUP),
    ("Parameter:", ("text",)),
    ("Input text:", ("text",)),
    ("First Line", ("combo box",)),
    ("ShowDlg()", ("push button",)),
    ("None", ("radio button",)),
]

# Dialogs opened by a press: the control pressed, then the dialog's role, title, a text it
# reads, its icon's name (None: no icon) and the button that closes it. A universal dialog
# without a caption is called by the program.
DIALOGS = [
    ("link", "details and settings", "alert", "Information", "Click on link named: detail",
     "Information", "Ok"),
    ("push button", "ShowDlg()", "alert", "DecorLabelDemo", "First Line", None, "Ok"),
    ("push button", "DlgQ()", "alert", "Question", "First Line", "Question", "Yes"),
    ("push button", "ShowErr()", "alert", "Error", "Division by zero", "Error", "Ok"),
    ("push button", "InputStr()", "dialog", "Caption", "First Line", None, "Cancel"),
]


def labels_of(node):
    """The names of the objects that node says label it."""
    return [target.name for relation in node.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]


def check_input_field(dialog, prompt):
    """The input dialog's field is named by its prompt, which labels it."""
    field = next((n for n in walk(dialog) if n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT)), None)
    if field is None:
        return ["the input dialog has no field"]
    faults = []
    if field.name != prompt:
        faults.append(f"the input dialog's field is called {field.name!r}, expected {prompt!r}")
    if labels_of(field) != [prompt]:
        faults.append(f"the input dialog's field is labelled by {labels_of(field)}, expected {[prompt]}")
    return faults


def check_dialogs(app):
    """Each press of DIALOGS is answered within a second; the window it opens beside the form's
    frame has the role, title, text and icon expected and is modal; its button closes it."""
    faults = []
    for role, name, kind, title, text, icon, close in DIALOGS:
        source = next((n for n in walk(app) if n.getRoleName() == role and n.name == name), None)
        if source is None:
            faults.append(f"no {role} '{name}' to press")
            continue
        started = time.time()
        try:
            source.queryAction().doAction(0)
        except Exception as error:  # the bus gives up waiting for the reply
            faults.append(f"the press on '{name}' got no answer: {error}")
        answered = time.time() - started
        if answered > 1:
            faults.append(f"the press on '{name}' was answered after {answered:.1f} s")
        end = time.time() + DEADLINE
        while time.time() < end and app.childCount < 2:
            time.sleep(0.2)
        windows = [app.getChildAtIndex(i) for i in range(app.childCount)]
        dialogs = [w for w in windows if w is not None and w.getRoleName() == kind]
        if len(dialogs) != 1:
            roles = sorted((w.getRoleName(), w.name) for w in windows if w is not None)
            faults.append(f"the press on '{name}' opened no one {kind} (windows: {roles})")
            if len(windows) > 1:
                break
            continue
        dialog = dialogs[0]
        seen = {(n.getRoleName(), n.name) for n in walk(dialog)}
        if dialog.name != title:
            faults.append(f"the dialog of '{name}' is called '{dialog.name}', expected '{title}'")
        if not dialog.getState().contains(pyatspi.STATE_MODAL):
            faults.append(f"the dialog of '{name}' does not say it is modal")
        if not any(text in n for _, n in seen):
            faults.append(f"the dialog of '{name}' does not read '{text}' ({sorted(seen)})")
        if kind == "dialog":
            faults += check_input_field(dialog, text)
        images = [n for r, n in seen if r in ("image", "icon")]
        if images != ([icon] if icon else []):
            faults.append(f"the dialog of '{name}' has icons {images}, expected {[icon] if icon else []}")
        button = next((n for n in walk(dialog) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == close), None)
        if button is None:
            faults.append(f"the dialog of '{name}' has no '{close}' button")
            break
        button.queryAction().doAction(0)
        end = time.time() + DEADLINE
        while time.time() < end and app.childCount > 1:
            time.sleep(0.2)
        if app.childCount > 1:
            faults.append(f"the dialog of '{name}' stayed after its '{close}' was pressed")
            break
    return faults


# The sample label's links and their descriptions.
LINK_DESCRIPTIONS = [("details and settings", ""), ("my web pages", "https://www.example.com/decorlabel/"),
                     ("readme file", "file:test.txt")]


# The captions beside the URL labels, each with the link it names.
LABELLED = [("HTTP link:", "Show home page"), ("Mailto link:", "Send mail to author"),
            ("Open file:", "Open file test.txt"), ("Button type:", "On Click")]


def check_labelled(app):
    """Each caption of LABELLED labels its URL label and the URL label's link."""
    faults = []
    for caption, name in LABELLED:
        url = next((n for n in walk(app) if n.getRole() == pyatspi.ROLE_LABEL and n.name == name
                    and n.childCount == 1), None)
        if url is None:
            faults.append(f"no URL label '{name}'")
            continue
        for node in (url, url.getChildAtIndex(0)):
            if labels_of(node) != [caption]:
                faults.append(f"the {node.getRoleName()} '{name}' is labelled by {labels_of(node)}, expected {[caption]}")
    return faults


def check_hidden_links(app, hidden):
    """The links on the page never shown have no place on the screen (no extents, or none at
    all), as their label has none; a hit test in the middle of a shown link of the sample label finds that link."""
    faults = []
    for link in hidden:
        try:
            box = link.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        except NotImplementedError:
            continue  # Qt's bridge offers no place at all for an object with no place
        if box.width > 0 or box.height > 0:
            faults.append(f"the link '{link.name}' on the page not shown is at {tuple(box)}")
            break
    shown = next((n for n in walk(app) if n.getRole() == pyatspi.ROLE_LINK and n.name == "details and settings"), None)
    if shown is None:
        return faults + ["no link 'details and settings'"]
    box = shown.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    label = shown.parent
    found = label.queryComponent().getAccessibleAtPoint(box.x + box.width // 2, box.y + box.height // 2,
                                                        pyatspi.DESKTOP_COORDS)
    if found is None or found.getRole() != pyatspi.ROLE_LINK or found.name != shown.name:
        what = None if found is None else (found.getRoleName(), found.name)
        faults.append(f"a hit test in the middle of the link 'details and settings' at {tuple(box)} finds {what}")
    return faults


def check_order(app):
    faults = []
    groups = {n.name: n for n in walk(app) if n.name in GROUP_ORDER}
    for name, expected in GROUP_ORDER.items():
        group = groups.get(name)
        if group is None:
            faults.append(f"no group '{name}'")
            continue
        seen = [group.getChildAtIndex(i).name for i in range(group.childCount)]
        if seen != expected:
            faults.append(f"the group '{name}' reads {seen}, expected {expected}")
    return faults


def pump(seconds, done):
    """Handles the bus's events (the listeners run) until done() holds, for at most seconds;
    returns done()."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end and not done():
        context.iteration(False)
        time.sleep(0.02)
    return done()


def find_memo(app):
    """The demo's memo: the multi-line text of the first page."""
    return next((n for n in walk(app) if n.getRole() == pyatspi.ROLE_TEXT
                 and n.getState().contains(pyatspi.STATE_MULTI_LINE)), None)


def check_text(label):
    """The label's text interface holds its text, each link's characters an underlined run."""
    faults = []
    try:
        text = label.queryText()
    except NotImplementedError:
        return ["the sample label offers no text interface"]
    whole = text.getText(0, -1)
    if whole != label.name:
        faults.append(f"the text interface reads {whole!r}, the name is {label.name!r}")
    # Each link's characters are one underlined run, in the order of the link children.
    found = []
    offset = 0
    while offset < text.characterCount:
        attributes, start, end = text.getAttributeRun(offset, False)
        if end <= offset:
            break
        if "underline:single" in attributes:
            found.append(whole[start:end])
        offset = end
    children = [label.getChildAtIndex(i).name for i in range(label.childCount)]
    if found != children:
        faults.append(f"underlined runs of the text {found}, link children {children}")
    return faults


def drawn_lines(label):
    """The rows the label's characters are drawn on (their offsets by top), the reader's lines
    ([start, end) pairs) and the faults found on the way: characters inside a label shown, each
    character found at the middle of its box."""
    faults = []
    text = label.queryText()
    box = label.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    # A label on a page not shown has no place on the screen; its characters keep theirs.
    showing = label.getState().contains(pyatspi.STATE_SHOWING)
    whole = text.getText(0, -1)
    extents = [text.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS) for offset in range(text.characterCount)]
    if len({tuple(e) for e in extents}) <= 1:
        # Every character where the label is: a label without a layout of its own.
        return {}, [], faults
    rows = {}
    for offset, (x, y, w, h) in enumerate(extents):
        if w <= 0 or h <= 0:
            continue  # a line end, a blank where a line wrapped
        if showing and not (box.x <= x and x + w <= box.x + box.width + 1 and box.y <= y and y + h <= box.y + box.height + 1):
            faults.append(f"character {offset} {whole[offset]!r} at {(x, y, w, h)} lies outside the label {tuple(box)}")
            break
        found = text.getOffsetAtPoint(x + w // 2, y + h // 2, pyatspi.DESKTOP_COORDS)
        if found != offset and whole[found:found + 1] != whole[offset]:
            faults.append(f"the point in the middle of character {offset} {whole[offset]!r} finds {found}")
            break
        rows.setdefault(y, []).append(offset)
    lines = []
    offset = 0
    while offset < text.characterCount:
        piece, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        if end <= offset:
            faults.append(f"the line at {offset} ends at {end}")
            break
        lines.append((start, end))
        offset = end
    return rows, lines, faults


def check_lines(app):
    """Every label's review by lines reads the lines it draws: each drawn row is one line of
    the review. Some label wraps a caption line (else the check proves nothing)."""
    faults = []
    wrapped = []
    for label in (n for n in walk(app) if n.getRole() == pyatspi.ROLE_LABEL and offers_pieces(n)):
        rows, lines, found = drawn_lines(label)
        faults += [f"label '{label.name[:30]}': {fault}" for fault in found + same_rows(rows, lines)]
        if len(rows) > label.queryText().getText(0, -1).count("\n") + 1:
            wrapped.append(label.name[:30])
    if not wrapped:
        faults.append("no label wraps a caption line onto more drawn lines")
    return faults


def same_rows(rows, lines):
    faults = []
    for y, offsets in sorted(rows.items()):
        holding = {next((i for i, (a, b) in enumerate(lines) if a <= o < b), None) for o in offsets}
        if len(holding) != 1:
            faults.append(f"the characters drawn on row {y} fall into the reader's lines {sorted(holding, key=str)}")
            break
    if rows and len(lines) != len(rows):
        faults.append(f"the reader's review has {len(lines)} lines, the label draws {len(rows)}")
    return faults


def check_styles(label):
    """The sample's runs say how they are drawn: its bold first line as bold, the maroon text
    as maroon."""
    faults = []
    text = label.queryText()
    whole = text.getText(0, -1)
    attributes = ";".join(text.getAttributeRun(0, False)[0])
    if "700" not in attributes:
        faults.append(f"the bold first line reads as {attributes!r}")
    maroon = whole.find("User defined link:")
    attributes = ";".join(text.getAttributeRun(maroon, False)[0])
    if "128,0,0" not in attributes.replace(" ", ""):
        faults.append(f"the maroon text reads as {attributes!r}")
    return faults


# What readers ask a text for at an offset: getTextAtOffset's boundaries and
# getStringAtOffset's granularities.
TEXT_PIECES = [
    ("text at offset", "char", pyatspi.TEXT_BOUNDARY_CHAR),
    ("text at offset", "word start", pyatspi.TEXT_BOUNDARY_WORD_START),
    ("text at offset", "word end", pyatspi.TEXT_BOUNDARY_WORD_END),
    ("text at offset", "sentence start", pyatspi.TEXT_BOUNDARY_SENTENCE_START),
    ("text at offset", "sentence end", pyatspi.TEXT_BOUNDARY_SENTENCE_END),
    ("text at offset", "line start", pyatspi.TEXT_BOUNDARY_LINE_START),
    ("text at offset", "line end", pyatspi.TEXT_BOUNDARY_LINE_END),
    ("string at offset", "char", pyatspi.TEXT_GRANULARITY_CHAR),
    ("string at offset", "word", pyatspi.TEXT_GRANULARITY_WORD),
    ("string at offset", "sentence", pyatspi.TEXT_GRANULARITY_SENTENCE),
    ("string at offset", "line", pyatspi.TEXT_GRANULARITY_LINE),
    ("string at offset", "paragraph", pyatspi.TEXT_GRANULARITY_PARAGRAPH),
]


def offers_pieces(node):
    """The demo's labels, its memo and its single-line edits (fields, the edit lines of combo
    boxes) answer text pieces."""
    return node.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT)


def check_text_pieces(app):
    """Every text object of the demo (offers_pieces) answers each piece of TEXT_PIECES at
    every offset from 0 to its character count within a second: the piece lies within the
    text, contains or borders the offset, and is the text between its offsets. A request the bus gives up on
    (the program stopped answering) ends the check; a call that Qt's bridge refuses at once
    the first time it is made (it does not offer it) is left out and said so. Returns
    (faults, whether it answers)."""
    faults = []
    texts = []
    for node in walk(app):
        if offers_pieces(node):
            try:
                texts.append((node, node.queryText()))
            except NotImplementedError:
                pass
    if not any(node.getRole() == pyatspi.ROLE_LABEL for node, _ in texts):
        faults.append(f"no label among the {len(texts)} text objects")
    # The field "Parameter:" holds a word that ends its text (Qt's own line edit never answered
    # the word there), and the combo boxes' edit lines are asked too.
    if not any(node.name == "Parameter:" and node.getRole() == pyatspi.ROLE_TEXT for node, _ in texts):
        faults.append(f"no field 'Parameter:' among the {len(texts)} text objects")
    if not any(node.parent is not None and node.parent.getRole() == pyatspi.ROLE_COMBO_BOX for node, _ in texts):
        faults.append(f"no edit line of a combo box among the {len(texts)} text objects")
    # A request unanswered for 2 s is given up at once, also in the program's first seconds
    # (the bus's defaults are put back after).
    pyatspi.setTimeout(2000, -1)
    try:
        return ask_text_pieces(texts, faults)
    finally:
        pyatspi.setTimeout(800, 15000)


def ask_text_pieces(texts, faults):
    """check_text_pieces's questions to the text objects texts ((node, text) pairs), the faults
    found added to faults; returns (faults, whether the program answers)."""
    calls = 0
    slowest = (0, None)
    answered = set()  # the calls the bridge answered once
    refused = set()
    for node, text in texts:
        whole = text.getText(0, -1)
        count = text.characterCount
        what = f"{node.getRoleName()} {whole[:40]!r}"
        for call, unit, kind in TEXT_PIECES:
            ask = text.getTextAtOffset if call == "text at offset" else text.getStringAtOffset
            for offset in range(count + 1 if call not in refused else 0):
                asked = f"{call} {offset} by {unit} of the {what} ({count} characters)"
                started = time.time()
                try:
                    piece, start, end = ask(offset, kind)
                except Exception as error:
                    took = time.time() - started
                    if took < 1 and call not in answered and "time" not in str(error).lower():
                        print(f"the bridge does not offer {call}: {error}")
                        refused.add(call)
                        break
                    # The bus gave up waiting for the answer.
                    faults.append(f"no answer to {asked} after {took:.1f} s: {error}")
                    return faults, False
                took = time.time() - started
                answered.add(call)
                calls += 1
                slowest = max(slowest, (took, asked))
                if took > 1:
                    faults.append(f"{asked} answered after {took:.1f} s")
                if not (0 <= start <= end <= count and start <= offset <= end):
                    faults.append(f"{asked}: the piece [{start}, {end}) does not hold the offset")
                elif piece != whole[start:end]:
                    faults.append(f"{asked}: the piece {piece!r} is not the text of [{start}, {end}) {whole[start:end]!r}")
                if len(faults) > 20:
                    return faults + ["(more not listed)"], True
    print(f"{calls} text pieces asked of {len(texts)} text objects; slowest {slowest[0]:.3f} s: {slowest[1]}")
    return faults, True


def check_edit_events(app):
    """A reader's edit of the field "Parameter:" is announced by the field itself: the text
    inserted (text-changed:insert) and deleted again (text-changed:delete); the field reads its
    new text, and its old text after the delete."""
    field = next((n for n in walk(app) if n.getRole() == pyatspi.ROLE_TEXT and n.name == "Parameter:"), None)
    if field is None:
        return ["no text field called 'Parameter:' to edit"]
    events = []
    def on_event(event):
        if event.source is not None and event.source.name == "Parameter:":
            events.append((event.type.minor, event.any_data, event.detail1))
    pyatspi.Registry.registerEventListener(on_event, "object:text-changed")
    text, editable = field.queryText(), field.queryEditableText()
    before = text.getText(0, -1)
    typed = " typed"
    # Each event names the text and where it went or came from.
    changed = lambda kind: (kind, typed, len(before)) in events
    announced = lambda: changed("insert") and changed("delete")
    faults = []
    # The demo learns of the listener a moment after it is registered: the edit is made
    # again until the events come.
    end = time.time() + DEADLINE
    while time.time() < end and not announced():
        editable.insertText(len(before), typed, len(typed))
        if text.getText(0, -1) != before + typed:
            faults.append(f"the field reads {text.getText(0, -1)!r} after the insert, expected {before + typed!r}")
            break
        pump(0.5, lambda: changed("insert"))
        editable.deleteText(len(before), len(before + typed))
        pump(1, announced)
    pyatspi.Registry.deregisterEventListener(on_event, "object:text-changed")
    if not faults and not announced():
        faults.append(f"no text-changed insert and delete from the field after an edit (seen: {events[-6:]})")
    if text.getText(0, -1) != before:
        faults.append(f"the field reads {text.getText(0, -1)!r} after the delete, expected {before!r}")
    return faults


def check_selection(label):
    """A reader selects text of the selectable sample label: the label reports that selection
    (in characters) and says so with text-selection-changed; clearing it is reported too."""
    faults = []
    events = []
    def on_event(event):
        if event.source is not None and event.source.name == label.name:
            events.append(event.type)
    pyatspi.Registry.registerEventListener(on_event, "object:text-selection-changed")
    text = label.queryText()
    whole = text.getText(0, -1)
    start = whole.find("support")
    end = start + len("support also")
    # The demo learns of the listener a moment after it is registered: the selection is made
    # again until the event comes.
    deadline = time.time() + DEADLINE
    while time.time() < deadline and not events:
        text.setSelection(0, 0, 0)
        text.removeSelection(0)
        text.addSelection(start, end)
        pump(0.5, lambda: bool(events))
    if not events:
        faults.append("no text-selection-changed from the sample label after a reader selected text")
    if text.getNSelections() != 1 or tuple(text.getSelection(0)) != (start, end):
        faults.append(f"the sample label reports the selections {[tuple(text.getSelection(i)) for i in range(text.getNSelections())]}, expected [({start}, {end})]")
    events.clear()
    text.removeSelection(0)
    pump(DEADLINE / 3, lambda: bool(events))
    if text.getNSelections() != 0:
        faults.append(f"the sample label still reports {text.getNSelections()} selections after it was removed")
    if not events:
        faults.append("no text-selection-changed after the selection was removed")
    pyatspi.Registry.deregisterEventListener(on_event, "object:text-selection-changed")
    return faults


def check_name_changes(app):
    """Editing the memo changes the sample label's caption: its name-changed event comes."""
    changed = []
    def on_event(event):
        if event.source is not None and event.source.getRole() == pyatspi.ROLE_LABEL:
            changed.append(event.source.name)
    pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name")
    memo = find_memo(app)
    if memo is None:
        return ["no memo (multi-line text) on the first page"]
    # The demo learns of the listener a moment after it is registered: the edit is made again
    # until the event comes.
    edited = lambda: any("Edited by a screen reader." in name for name in changed)
    end = time.time() + DEADLINE
    while time.time() < end and not edited():
        memo.queryEditableText().insertText(0, "Edited by a screen reader. ", 27)
        pump(1, lambda: changed)
    pyatspi.Registry.deregisterEventListener(on_event, "object:property-change:accessible-name")
    if not edited():
        return [f"no name-changed event of the label after the memo was edited (seen: {changed[:3]})"]
    return []


def check_children_changes(app):
    """A link typed into the memo appears in the sample label as a new link child (its
    children-changed "add" event names it); deleting it again sends "remove"."""
    events = []
    def on_event(event):
        source = event.source
        if source is not None and source.getRole() == pyatspi.ROLE_LABEL:
            # A child removed is gone: it cannot be asked for its name.
            removed = event.type.minor == "remove"
            child = event.any_data
            events.append((event.type.minor, None if removed or child is None else child.name))
    pyatspi.Registry.registerEventListener(on_event, "object:children-changed")
    # Qt's bridge sends a child's removal only to readers that also listen to state changes,
    # as screen readers do.
    def ignore(event):
        pass
    pyatspi.Registry.registerEventListener(ignore, "object:state-changed")
    memo = find_memo(app)
    if memo is None:
        return ["no memo (multi-line text) on the first page"]
    typed = '<A NAME=new>added by a reader</A> '
    editable = memo.queryEditableText()
    faults = []
    added = lambda: ("add", "added by a reader") in events
    # The demo learns of the listener a moment after it is registered: the link is typed
    # (and taken away) again until the event comes.
    for _ in range(DEADLINE // 2):
        editable.insertText(0, typed, len(typed))
        if pump(1, added):
            break
        editable.deleteText(0, len(typed))
        pump(0.5, lambda: False)
    if not added():
        faults.append(f"no children-changed 'add' of the typed link (seen: {events[-5:]})")
    else:
        labels = [n for n in walk(app) if n.getRole() == pyatspi.ROLE_LINK and n.name == "added by a reader"]
        if len(labels) != 1:
            faults.append(f"{len(labels)} links 'added by a reader' in the tree after the add, 1 expected")
        editable.deleteText(0, len(typed))
        if not pump(DEADLINE / 3, lambda: any(kind == "remove" for kind, _ in events)):
            faults.append(f"no children-changed 'remove' after the link was deleted (seen: {events[-5:]})")
        gone = [n for n in walk(app) if n.getRole() == pyatspi.ROLE_LINK and n.name == "added by a reader"]
        if gone:
            faults.append("the deleted link is still in the tree")
    pyatspi.Registry.deregisterEventListener(on_event, "object:children-changed")
    pyatspi.Registry.deregisterEventListener(ignore, "object:state-changed")
    return faults


def check_link_focus(app):
    """Tab reaches the sample label's first link, and the focus event comes from that link;
    Ctrl+Tab to the URL Labels page puts the focus on its first URL label, whose link says so."""
    import subprocess
    focused = []
    def on_event(event):
        if event.detail1 == 1 and event.source is not None:
            focused.append((event.source.getRoleName(), event.source.name))
    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused")
    faults = []
    # The demo learns of the listener a moment after it is registered: Tab is pressed until
    # the link's event comes (from the tabs, the page's first stop is the sample label).
    link = ("link", "details and settings")
    for _ in range(8):
        subprocess.run(["xdotool", "key", "Tab"], check=True)
        if pump(1.5, lambda: link in focused):
            break
    if link not in focused:
        faults.append(f"no focus event from the link 'details and settings' when tabbing (seen: {focused[-5:]})")
    url = ("link", "Show home page")
    subprocess.run(["xdotool", "key", "ctrl+Tab", "ctrl+Tab"], check=True)
    if not pump(DEADLINE / 3, lambda: url in focused):
        faults.append(f"no focus event from the URL label's link after the page change (seen: {focused[-5:]})")
    pyatspi.Registry.deregisterEventListener(on_event, "object:state-changed:focused")
    return faults


# Links that open a dialog by the keyboard, from the URL Labels page with the focus on its
# first link: the keys that reach the link, and the dialog's text.
LINK_RETURNS = [
    (["Tab", "Tab", "Tab"], ("link", "On Click"), "Clicked"),
    (["ctrl+Tab", "ctrl+Tab"], ("link", "details and settings"), "Click on link named: detail"),
]


def focused_links(window):
    return [n.name for n in walk(window) if n.getRole() == pyatspi.ROLE_LINK
            and n.getState().contains(pyatspi.STATE_FOCUSED)]


def check_link_returns(app):
    """For each of LINK_RETURNS, the keys bring the focus to the link and Enter opens its
    dialog (an alert that reads its text); while the dialog is up no link of the main window
    says it is focused; Enter closes the dialog, and the focus news that follows comes from the
    link itself, none from its label. Ends on the URL Labels page, its first link focused."""
    import subprocess
    events = []
    def on_event(event):
        if event.detail1 == 1 and event.source is not None:
            events.append((event.source.getRoleName(), event.source.name))
    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused")
    frame = app.getChildAtIndex(0)
    faults = []
    for keys, link, text in LINK_RETURNS:
        events.clear()
        for key in keys:
            subprocess.run(["xdotool", "key", key], check=True)
        if not pump(DEADLINE / 3, lambda: events and events[-1] == link):
            faults.append(f"the keys {keys} did not bring the focus to {link} (seen: {events})")
            break
        subprocess.run(["xdotool", "key", "Return"], check=True)
        end = time.time() + DEADLINE
        while time.time() < end and app.childCount < 2:
            time.sleep(0.2)
        windows = [app.getChildAtIndex(i) for i in range(app.childCount)]
        alerts = [w for w in windows if w is not None and w.getRole() == pyatspi.ROLE_ALERT]
        if len(alerts) != 1:
            faults.append(f"Enter on {link} opened no one alert (windows: {[(w.getRoleName(), w.name) for w in windows if w]})")
            break
        if not any(text in n.name for n in walk(alerts[0])):
            faults.append(f"the alert of {link} does not read {text!r}")
        # The dialog has the keyboard once its button says it has the focus.
        if not pump(DEADLINE / 3, lambda: events and events[-1][0] == "push button"):
            faults.append(f"the dialog of {link} never gave its button the focus (seen: {events})")
            break
        if focused_links(frame):
            faults.append(f"while the dialog of {link} is up, the links {focused_links(frame)} say they are focused")
        events.clear()
        subprocess.run(["xdotool", "key", "Return"], check=True)
        if not pump(DEADLINE / 3, lambda: app.childCount == 1 and link in events):
            state = "closed" if app.childCount == 1 else "still open"
            faults.append(f"after Enter in the dialog of {link} (now {state}), no focus news from the link (seen: {events})")
            break
        pump(1, lambda: False)
        others = [e for e in events if e != link]
        if others:
            faults.append(f"after the dialog of {link} closed, focus news also from {others}")
    # Back to the URL Labels page (Various, then URL Labels), on its first link.
    if not faults:
        events.clear()
        subprocess.run(["xdotool", "key", "ctrl+Tab", "ctrl+Tab"], check=True)
        if not pump(DEADLINE / 3, lambda: ("link", "Show home page") in events):
            faults.append(f"the page change back to the URL labels did not reach their first link (seen: {events})")
    pyatspi.Registry.deregisterEventListener(on_event, "object:state-changed:focused")
    return faults


# Where Tab stops on each page, in order (the page's own stops, then the page tabs), as the
# focus events tell a screen reader; a page change from a control of the page before puts the
# focus on the first of them.
TAB_WALK = [
    ("Dialogs", [("radio button", "None"), ("radio button", "Ok"), ("push button", "ShowDlg()"),
                 ("push button", "DlgQ()"), ("push button", "DlgQ2()"), ("combo box", "First Line"),
                 ("combo box", "Second Line"), ("text", "Input text:"), ("push button", "InputStr()"),
                 ("push button", "InputInt()"), ("push button", "InputPassword()"),
                 ("push button", "ShowInput()"), ("text", "Input num:"),
                 ("push button", "ShowErr('caption')"), ("push button", "ShowErr()"),
                 ("push button", "ShowInfo()")]),
    # The memo is named by its group box's caption, as no label names it.
    ("TDecorLabel", [("link", "details and settings"), ("link", "my web pages"),
                     ("link", "readme file"),
                     ("text", "Example of TDecorLabel with editable CaptionStrings:"),
                     ("text", "Parameter:")]),
    ("Various TDecorLabel", [("link", "Any hypertext link")] * 3),
    ("URL Labels", [("link", "Show home page"), ("link", "Send mail to author"),
                    ("link", "Open file test.txt"), ("link", "On Click")]),
]


def check_tab_walk():
    """From a control of the URL Labels page, Ctrl+Tab moves to each page in turn; the focus
    lands on the page's first stop, and Tab then visits every stop of TAB_WALK in order, the
    page tabs, and the first stop again."""
    import subprocess
    events = []
    def on_event(event):
        if event.detail1 == 1 and event.source is not None:
            events.append((event.source.getRoleName(), event.source.name))
    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused")
    def press(key, wanted):
        # A label reached by Tab says so before its first link does: the stop is the link.
        events.clear()
        subprocess.run(["xdotool", "key", key], check=True)
        return pump(DEADLINE / 3, lambda: wanted in events)
    faults = []
    for page, stops in TAB_WALK:
        walk_ = stops + [("page tab list", page), stops[0]]
        if not press("ctrl+Tab", stops[0]):
            faults.append(f"page '{page}': the page change put the focus elsewhere than {stops[0]} (seen: {events})")
            break
        for number, stop in enumerate(walk_[1:], 1):
            if not press("Tab", stop):
                faults.append(f"page '{page}': Tab number {number} did not reach {stop} (seen: {events})")
                break
    pyatspi.Registry.deregisterEventListener(on_event, "object:state-changed:focused")
    return faults


def check_tab_press(app):
    """A press on a page tab is answered at once and shows that page."""
    tabs = next((n for n in walk(app) if n.getRole() == pyatspi.ROLE_PAGE_TAB_LIST), None)
    tab = next((n for n in walk(app) if n.getRole() == pyatspi.ROLE_PAGE_TAB and n.name == "Dialogs"), None)
    if tabs is None or tab is None:
        return ["no page tab list with a tab 'Dialogs'"]
    started = time.time()
    tab.queryAction().doAction(0)
    answered = time.time() - started
    faults = [f"the tab's press was answered after {answered:.1f} s"] if answered > 1 else []
    end = time.time() + DEADLINE / 3
    while time.time() < end and tabs.name != "Dialogs":
        time.sleep(0.1)
    if tabs.name != "Dialogs":
        faults.append(f"the press on the tab 'Dialogs' left the page '{tabs.name}' shown")
    return faults


def main():
    faults = []
    app = find_app("DecorLabelDemo")
    if app is None:
        print("the demo never appeared on the accessibility bus")
        return 1
    links = {}
    end = time.time() + DEADLINE
    while time.time() < end and "details and settings" not in links:
        links = {n.name: n for n in walk(app) if n.getRole() == pyatspi.ROLE_LINK}
        time.sleep(0.2)
    for expected in ("details and settings", "my web pages", "readme file"):
        if expected not in links:
            faults.append(f"no link named '{expected}' (links: {sorted(links)})")
    # A link is described by the address it opens; a link that only names itself to the program
    # has no description.
    for name, description in LINK_DESCRIPTIONS:
        if name in links and links[name].description != description:
            faults.append(f"the link '{name}' is described as {links[name].description!r}, expected {description!r}")
    # Each control is what a reader expects, named as the user reads it.
    named = {(n.name, n.getRoleName()) for n in walk(app)}
    for name, roles in ROLES:
        if not any((name, role) in named for role in roles):
            seen = sorted(r for n, r in named if n == name)
            faults.append(f"no {' or '.join(roles)} named '{name}' (that name has roles {seen})")
    # The field after "Parameter:" is called by it and says that it is its label.
    field = next((n for n in walk(app) if n.getRole() == pyatspi.ROLE_TEXT and n.name == "Parameter:"), None)
    if field is None:
        faults.append("no text field called 'Parameter:'")
    else:
        labels = [target.name for relation in field.getRelationSet()
                  if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                  for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
        if labels != ["Parameter:"]:
            faults.append(f"the field 'Parameter:' is labelled by {labels}, expected ['Parameter:']")
    # The sample label's text interface: its text as shown, and each link's place in it.
    sample = next((n for n in walk(app) if n.getRole() == pyatspi.ROLE_LABEL
                   and n.name.startswith("DecorLabel support also")), None)
    if sample is None:
        faults.append("no label showing the sample caption")
    else:
        faults += check_text(sample)
        faults += check_styles(sample)
        faults += check_selection(sample)
    pieces, answers = check_text_pieces(app)
    faults += pieces
    if not answers:
        for fault in faults:
            print(fault)
        print("the demo stopped answering: the other checks are not run")
        return 1
    # A label on a page never shown has its links too.
    hidden = [n for n in walk(app) if n.getRole() == pyatspi.ROLE_LINK and n.name == "Any hypertext link"]
    if len(hidden) != 3:
        faults.append(f"{len(hidden)} links 'Any hypertext link' on the page never shown, 3 expected")
    faults += check_hidden_links(app, hidden)
    faults += check_labelled(app)
    faults += check_lines(app)
    faults += check_order(app)
    faults += check_edit_events(app)
    faults += check_name_changes(app)
    faults += check_children_changes(app)
    faults += check_link_focus(app)
    faults += check_link_returns(app)
    faults += check_tab_walk()
    faults += check_tab_press(app)
    faults += check_dialogs(app)
    for fault in faults:
        print(fault)
    print(f"{len(links)} links seen, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
