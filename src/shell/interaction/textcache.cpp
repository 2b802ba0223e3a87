#include "shell/interaction/textcache.h"

namespace vs {

namespace {

// Bounds the memory the cache can take when texts keep changing (typed coordinates, a long
// drag): it starts afresh when full.
constexpr std::size_t MostCachedTexts = 512;

}  // namespace

const QString& TextCache::text(std::string_view utf8) {
    if (const auto found = m_texts.find(utf8); found != m_texts.end()) {
        return found->second;
    }
    if (m_texts.size() >= MostCachedTexts) {
        m_texts.clear();
    }
    QString converted = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    return m_texts.emplace(std::string(utf8), std::move(converted)).first->second;
}

}  // namespace vs
