// The page's keyboard events as the core's key rules take them, without a browser: the
// events are plain objects with the fields a KeyboardEvent has.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { coreKeyPress, figureCommand, keyPress } from '../../../web/page/keymap.js';

const plain = { shift: false, control: false, alt: false, meta: false };

describe('keyPress', () => {
    const cases = [
        ['ArrowLeft', 'Left', false],
        ['ArrowRight', 'Right', false],
        ['ArrowUp', 'Up', false],
        ['ArrowDown', 'Down', false],
        ['PageUp', 'PageUp', false],
        ['PageDown', 'PageDown', false],
        ['Home', 'Home', false],
        ['End', 'End', false],
        ['Tab', 'Tab', false],
        ['Enter', 'Enter', false],
        ['Escape', 'Escape', false],
        ['F2', 'F2', false],
        ['+', 'Plus', true],
        ['-', 'Minus', true],
        ['7', 'Other', true],
        [',', 'Other', true],
        [' ', 'Other', true],
        ['ä', 'Other', true],
        ['€', 'Other', true],
        ['Backspace', 'Other', false],
        ['Shift', 'Other', false],
        ['F12', 'Other', false],
        ['Unidentified', 'Other', false],
    ];
    for (const [key, name, printable] of cases) {
        test(`"${key}" is ${name}${printable ? ', typing a character' : ''}`, () => {
            assert.deepEqual(keyPress({ key }), { key: name, ...plain, printable });
        });
    }

    test('the modifiers come along as they are', () => {
        assert.deepEqual(
            keyPress({ key: 'Tab', shiftKey: true, ctrlKey: true, altKey: false, metaKey: true }),
            { key: 'Tab', shift: true, control: true, alt: false, meta: true, printable: false });
        assert.equal(keyPress({ key: 'a', ctrlKey: true }).printable, true,
            'the core, not the map, decides that Ctrl+A types nothing');
    });

    test('an event without a key name is no key of ours', () => {
        assert.deepEqual(keyPress({}), { key: 'Other', ...plain, printable: false });
    });
});

describe('coreKeyPress', () => {
    test('names the key by the core module\'s enum value', () => {
        const core = { Key: { Other: 'K0', Left: 'K1', Plus: 'K13' } };
        assert.deepEqual(coreKeyPress(core, { key: 'ArrowLeft', altKey: true }),
            { key: 'K1', ...plain, alt: true, printable: false });
        assert.equal(coreKeyPress(core, { key: '+' }).key, 'K13');
        assert.equal(coreKeyPress(core, { key: 'x' }).key, 'K0');
    });
});

describe('figureCommand', () => {
    const cases = [
        ['Ctrl+S', { key: 's', ctrlKey: true }, 'save'],
        ['Cmd+S', { key: 's', metaKey: true }, 'save'],
        ['Ctrl+S with caps lock', { key: 'S', ctrlKey: true }, 'save'],
        ['Ctrl+O', { key: 'o', ctrlKey: true }, 'open'],
        ['Cmd+O', { key: 'o', metaKey: true }, 'open'],
        ['S alone', { key: 's' }, null],
        ['Ctrl+Shift+S', { key: 'S', ctrlKey: true, shiftKey: true }, null],
        ['Ctrl+Alt+S (AltGr on a German keyboard)', { key: 's', ctrlKey: true, altKey: true }, null],
        ['Ctrl+C', { key: 'c', ctrlKey: true }, null],
        ['Ctrl+Enter', { key: 'Enter', ctrlKey: true }, null],
        ['Ctrl with no key name', { ctrlKey: true }, null],
    ];
    for (const [name, event, command] of cases) {
        test(`${name} is ${command ?? 'no command'}`, () => {
            assert.equal(figureCommand(event), command);
        });
    }
});
