// Writes the page as one HTML document: every style sheet, classic script and module script
// that the page names by a local file is written into the page itself, so that the browser
// paints the first frame without waiting for another request. A tag is taken only in exactly
// these forms, each on a line of its own:
//   <link rel="stylesheet" href="NAME">
//   <script src="NAME"></script>
//   <script type="module" src="NAME"></script>
// A named file that is in none of the folders, or whose text would end its element early,
// stops the build with a message.
//
// usage: node inline.mjs PAGE OUTPUT FOLDER...   (the named files are looked up in the folders)
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const tagPattern =
    /^<(?:link rel="stylesheet" href="([\w./-]+)">|script( type="module")? src="([\w./-]+)"><\/script>)$/gm;

function fail(message) {
    throw new Error(`inline: ${message}`);
}

// The page with its named files written in; `read(name)` gives a file's text.
export function inlinePage(page, read) {
    return page.replace(tagPattern, (tag, styleName, module, scriptName) => {
        if (styleName) {
            const style = read(styleName);
            if (/<\/style/i.test(style)) {
                fail(`${styleName} holds "</style", which would end the page's style early`);
            }
            return `<style>\n${style.trimEnd()}\n</style>`;
        }
        const script = read(scriptName);
        // In a script element, "</script" ends it and "<!--" changes how the rest is read.
        if (/<\/script|<!--/i.test(script)) {
            fail(`${scriptName} holds "</script" or "<!--", which a page's script cannot hold`);
        }
        return `<script${module ?? ''}>\n${script.trimEnd()}\n</script>`;
    });
}

function readerOf(folders) {
    return (name) => {
        for (const folder of folders) {
            const path = join(folder, name);
            if (existsSync(path)) {
                return readFileSync(path, 'utf8');
            }
        }
        return fail(`${name} is in none of ${folders.join(', ')}`);
    };
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
    const [pagePath, output, ...folders] = process.argv.slice(2);
    if (!pagePath || !output || folders.length === 0) {
        console.error('usage: node inline.mjs PAGE OUTPUT FOLDER...');
        process.exit(2);
    }
    try {
        writeFileSync(output, inlinePage(readFileSync(pagePath, 'utf8'), readerOf(folders)));
    } catch (error) {
        console.error(error.message);
        process.exit(1);
    }
}
