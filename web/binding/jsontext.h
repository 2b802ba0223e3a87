#pragma once

#include <string>
#include <string_view>

namespace vs {

// Writes a JSON object or array into a string, field by field: the control model goes to the
// page as one text that the browser parses at once, instead of one call across the module's
// edge for every property.
class JsonText {
public:
    explicit JsonText(std::string& out) : m_out(out) {}

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    // A field's name inside an object; the value follows.
    void key(std::string_view name);
    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    void value(int number);
    void value(bool flag);

    template <typename T>
    void field(std::string_view name, const T& v) {
        key(name);
        value(v);
    }

private:
    void separate();
    void open(char bracket);
    void close(char bracket);

    std::string& m_out;
    bool m_first = true;  // no value yet in the current object or array
};

}  // namespace vs
