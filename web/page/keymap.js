// A keyboard event of the page as the core's key rules take it (the core's KeyPress): the key's
// name among the core's Key values, the modifiers, and whether the key types a character.
// Pure: a test calls it with a plain object.

const keyNames = {
    ArrowLeft: 'Left',
    ArrowRight: 'Right',
    ArrowUp: 'Up',
    ArrowDown: 'Down',
    PageUp: 'PageUp',
    PageDown: 'PageDown',
    Home: 'Home',
    End: 'End',
    Tab: 'Tab',
    Enter: 'Enter',
    Escape: 'Escape',
    F2: 'F2',
    '+': 'Plus',
    '-': 'Minus',
    u: 'U',
    U: 'U',
};

export function keyPress(event) {
    const key = event.key ?? '';
    return {
        key: keyNames[key] ?? 'Other',
        shift: Boolean(event.shiftKey),
        control: Boolean(event.ctrlKey),
        alt: Boolean(event.altKey),
        meta: Boolean(event.metaKey),
        // A key that types one character has it as its name ('a', '1', ',', ' ', '+').
        printable: [...key].length === 1,
    };
}

// The same with the key as the core module's enum value.
export function coreKeyPress(core, event) {
    const press = keyPress(event);
    return { ...press, key: core.Key[press.key] };
}

// The page's commands on figures: Ctrl+S (Cmd+S on a Mac) offers the figure as a file or a
// link ('save'), Ctrl+O opens a figure file ('open'); null for any other key.
export function figureCommand(event) {
    if (!(event.ctrlKey || event.metaKey) || event.altKey || event.shiftKey) {
        return null;
    }
    const commands = new Map([['s', 'save'], ['o', 'open']]);
    return commands.get((event.key ?? '').toLowerCase()) ?? null;
}
