#include "widgets/typesetter.h"

#include "widgets/text_layout.h"

#include <unordered_map>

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

} // namespace

std::shared_ptr<const SetText> Typesetter::Set(const std::string& text, const TextStyle& style,
                                               float pixelScale, std::size_t shownBytes, Canvas* frame) {
    static Cache cache;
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
