// The page's element of each control of the window, built from the control's design in the
// engine's control model: its kind says which element, its name is the element's id, and its
// events become the engine's calls through `host.act`. Each control is an object with
//   box        the element placed at the control's box (hidden with the control),
//   element    the element that carries the control's name as its id (takes the focus),
//   container  where the control's children go (panels),
//   apply(state)  shows the control's state from the model: caption, check, values, items.
// Nothing here decides what a control's action means; the engine does.
import { pageText } from './language.js';
import { createSpinButton, createSpinEdit } from './spincontrols.js';
import { createTrackBar } from './trackbar.js';

export const textFont = 'Verdana, "DejaVu Sans", Arial, sans-serif';

// Where the page's keys differ from the desktop's: a browser keeps Ctrl+Tab for itself, so Tab
// leaves the table as it leaves any grid on a web page, and moves between cells while typing.
// The page's own description of such a control, by its kind, as a key of the catalogue.
const webDescriptions = {
    StringGrid: 'page.tableDescription',
};

function element(tag, className, id) {
    const made = document.createElement(tag);
    if (className) {
        made.className = className;
    }
    if (id) {
        made.id = id;
    }
    return made;
}

function setText(target, text) {
    if (target.textContent !== text) {
        target.textContent = text;
    }
}

function plain(box, extra = {}) {
    return { box, element: box, container: null, apply: () => {}, ...extra };
}

function panel(design) {
    const box = element('div', 'panel', design.name);
    box.style.background = design.colour;
    const caption = element('span', design.captionLeft ? 'caption left' : 'caption');
    box.append(caption);
    return plain(box, {
        container: box,
        apply: (state) => {
            setText(caption, state.caption);
            caption.hidden = state.caption === '';
        },
    });
}

function label(design) {
    const box = element('span', design.autoSize ? 'label auto' : 'label', design.name);
    return plain(box, { apply: (state) => setText(box, state.caption) });
}

function button(design, host) {
    const box = element('button', 'button', design.name);
    box.type = 'button';
    box.addEventListener('click', () => host.act((lesson) => lesson.buttonClicked(design.name)));
    return plain(box, { apply: (state) => setText(box, state.caption) });
}

function speedButton(design, host) {
    const box = element('button', 'speedbutton', design.name);
    box.type = 'button';
    if (design.glyph) {
        const glyph = element('img');
        glyph.src = `glyphs/${design.glyph}.svg`;
        glyph.alt = '';
        glyph.draggable = false;
        box.append(glyph);
    }
    box.addEventListener('click', () => host.act((lesson) => lesson.buttonClicked(design.name)));
    return plain(box, {
        apply: (state) => box.setAttribute('aria-pressed', String(state.checked)),
    });
}

// A check box or a radio button: the box and its caption in one label, the input named.
function checkable(design, host, type) {
    const box = element('label', type === 'radio' ? 'checkbox radio' : 'checkbox');
    box.htmlFor = design.name;
    const input = element('input', null, design.name);
    input.type = type;
    if (type === 'radio') {
        input.name = design.parent;
    }
    const caption = element('span', 'caption');
    box.append(input, caption);
    input.addEventListener('change', () =>
        host.act((lesson) => lesson.checkBoxClicked(design.name, input.checked)));
    return plain(box, {
        element: input,
        apply: (state) => {
            input.checked = state.checked;
            setText(caption, state.caption);
        },
    });
}

function edit(design, host) {
    const box = element('input', 'edit', design.name);
    box.type = 'text';
    box.style.background = design.colour;
    box.addEventListener('input', () =>
        host.act((lesson) => lesson.editChanged(design.name, box.value)));
    return plain(box, {
        apply: (state) => {
            if (box.value !== state.caption) {
                box.value = state.caption;
            }
        },
    });
}

// A read-only memo: its lines, wrapped at its width.
function memo(design) {
    const box = element('div', 'memo', design.name);
    box.style.background = design.colour;
    return plain(box, { apply: (state) => setText(box, state.items.join('\n')) });
}

// A list box's items, written while it is visible (the hidden list of this lesson holds the
// whole lesson script, which the page need not carry).
function listBox(design) {
    const box = element('div', 'listbox', design.name);
    box.setAttribute('role', 'listbox');
    box.style.background = design.colour;
    return plain(box, {
        apply: (state) => {
            if (!state.visible) {
                box.replaceChildren();
                return;
            }
            if (box.childElementCount === state.items.length &&
                state.items.every((item, i) => box.children[i].textContent === item)) {
                return;
            }
            box.replaceChildren(...state.items.map((item) => {
                const option = element('div', 'item');
                option.setAttribute('role', 'option');
                option.textContent = item;
                return option;
            }));
        },
    });
}

function comboBox(design, host) {
    const box = element('select', 'combobox', design.name);
    box.style.background = design.colour;
    box.addEventListener('change', () =>
        host.act((lesson) => lesson.itemChosen(design.name, box.selectedIndex)));
    return plain(box, {
        apply: (state) => {
            const same = box.options.length === state.items.length &&
                state.items.every((item, i) => box.options[i].text === item);
            if (!same) {
                box.replaceChildren(...state.items.map((item) => new Option(item)));
            }
            box.selectedIndex = state.itemIndex;
        },
    });
}

const builders = {
    Panel: panel,
    Label: label,
    TrackBar: createTrackBar,
    SpinButton: createSpinButton,
    SpinEdit: createSpinEdit,
    CheckBox: (design, host) => checkable(design, host, 'checkbox'),
    RadioButton: (design, host) => checkable(design, host, 'radio'),
    Button: button,
    SpeedButton: speedButton,
    Edit: edit,
    Memo: memo,
    ListBox: listBox,
    ComboBox: comboBox,
    Image: (design) => plain(element('div', 'image', design.name)),
};

// The control's element with its design's font, the accessible texts the desktop gives it,
// and no place in the Tab order unless the design has one. `special` builds the kinds that
// the window makes itself (the drawing, the table).
export function createControl(design, host, special) {
    const build = special[design.kind] ?? builders[design.kind] ?? panel;
    const control = build(design, host);
    const { box } = control;
    box.classList.add('control');
    box.dataset.kind = design.kind;
    // A control with a font of its own takes it whole, as the desktop's does: a button in the
    // bold, italic title strip stays plain.
    if (design.fontPx > 0) {
        box.style.fontSize = `${design.fontPx}px`;
        box.style.fontWeight = design.bold ? 'bold' : 'normal';
        box.style.fontStyle = design.italic ? 'italic' : 'normal';
    }
    if (design.fontColour !== '#000000') {
        box.style.color = design.fontColour;
    }
    // A screen reader's words for the control, the core's as on the desktop.
    const texts = host.controlTexts(design.name);
    if (webDescriptions[design.kind]) {
        texts.description = pageText(webDescriptions[design.kind]);
    }
    if (texts.name) {
        control.element.setAttribute('aria-label', texts.name);
    }
    if (texts.description) {
        control.element.setAttribute('aria-description', texts.description);
    }
    if (!design.tabStop) {
        control.element.tabIndex = -1;
    }
    return control;
}
