#include "widgets/typesetter.h"

#include "engine/renderer.h"
#include "widgets/text_layout.h"
#include "widgets/text_table.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace ruvenhall {

namespace {

struct Request {
    std::string text;
    TextStyle style;
    float pixelScale;
    std::size_t shownBytes;

    bool operator==(const Request&) const = default;
};

struct RequestHash {
    std::size_t operator()(const Request& request) const {
        return std::hash<std::string>()(request.text) + request.shownBytes;
    }
};

/// Two generations: when the young one is full the old one goes, and with it whatever was not asked for
/// since.
class Cache {
public:
    std::shared_ptr<const SetText>& operator[](const Request& request) {
        if (m_young.size() >= GenerationSize) {
            m_old.swap(m_young);
            m_young.clear();
        }
        if (auto survivor = m_old.extract(request))
            m_young.insert(std::move(survivor));
        return m_young[request];
    }

private:
    static constexpr std::size_t GenerationSize = 400;

    std::unordered_map<Request, std::shared_ptr<const SetText>, RequestHash> m_young, m_old;
};

/// Pango sorts the fallback fonts of a size when it first meets one, which takes about a millisecond. Each
/// frame that draws nothing new lays out a word at the next of the sizes that labels have and shrink to, the
/// commonest first, so that a new popup finds them sorted. A new language starts over.
class Warming {
public:
    void Follow(const std::string& language) {
        if (language == m_language)
            return;
        m_language = language;
        m_next = 0;
        if (!std::exchange(m_queued, true))
            Renderer::WhenIdle([this] { return Step(); });
    }

private:
    bool Step() {
        static const std::vector<int> sizes = [] {
            std::vector<int> order;
            for (int size = 14; size <= 34; ++size)
                order.push_back(size);
            for (int size = 13; size >= 6; --size)
                order.push_back(size);
            for (int size = 35; size <= 64; ++size)
                order.push_back(size);
            return order;
        }();
        Typesetter::Measure("Warm", {.font = static_cast<float>(sizes[m_next]), .language = m_language});
        m_queued = ++m_next < sizes.size();
        return m_queued;
    }

    std::string m_language;
    std::size_t m_next = 0;
    bool m_queued = false;
};

} // namespace

std::shared_ptr<const SetText> Typesetter::Set(const std::string& text, const TextStyle& style,
                                               float pixelScale, std::size_t shownBytes, Canvas* frame) {
    static Cache cache;
    static Warming warming;
    if (frame)
        warming.Follow(TextTable::CurrentLanguage());
    std::shared_ptr<const SetText>& cached = cache[{text, style, pixelScale, shownBytes}];
    if (!cached) {
        const TextLayout layout(text, style);
        auto image = std::make_shared<Image>();
        auto painting = std::make_shared<const TextPainting>(layout.Paint(pixelScale, shownBytes, *image));
        const auto paint = [painting, image] { painting->Into(*image); };
        if (frame)
            frame->Paint(paint);
        else
            paint();
        SetText set = layout.Measures();
        set.image = std::move(image);
        cached = std::make_shared<const SetText>(std::move(set));
    }
    return cached;
}

SetText Typesetter::Measure(const std::string& text, const TextStyle& style) {
    return TextLayout(text, style).Measures();
}

} // namespace ruvenhall
