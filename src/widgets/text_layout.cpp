#include "widgets/text_layout.h"

#include "widgets/text_table.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace ruvenhall {

namespace {

/// A text never shrinks below this share of its font; one that would have to does not fit.
constexpr float SmallestShare = 0.45f;
constexpr float ShrinkStep = 0.92f;
/// Every script gets the same line height, whatever its fallback font would like.
constexpr float LineHeight = 1.25f;
constexpr float Baseline = 0.97f;
/// The stroke, as a share of the font size, that brings a slender font up to the weight of the art.
constexpr float Thickening = 0.04f;

/// The code that shapes and breaks a language's text, and the regional face for its Han characters.
struct Script {
    const char* code;
    const char* face;
};

Script ScriptOf(const std::string& language) {
    // "ZH_T" is the column that mainland devices get, and "ZH_S" the one for Taiwan. Outside the four
    // languages that write Han characters, none should turn up; the Japanese face stands in.
    static const std::map<std::string, Script> scripts{
        {"KR", {"ko", "KR"}},      {"US", {"en", "JP"}},      {"JA", {"ja", "JP"}}, {"FR", {"fr", "JP"}},
        {"RU", {"ru", "JP"}},      {"PT", {"pt", "JP"}},      {"DE", {"de", "JP"}}, {"ES", {"es", "JP"}},
        {"TH", {"th", "JP"}},      {"IT", {"it", "JP"}},      {"ID", {"id", "JP"}}, {"VI", {"vi", "JP"}},
        {"ZH_T", {"zh-cn", "SC"}}, {"ZH_S", {"zh-tw", "TC"}}, {"MS", {"ms", "JP"}}, {"TR", {"tr", "JP"}},
        {"HI", {"hi", "JP"}},      {"NL", {"nl", "JP"}},      {"FI", {"fi", "JP"}}, {"NO", {"nb", "JP"}},
        {"SV", {"sv", "JP"}},      {"DA", {"da", "JP"}},      {"PL", {"pl", "JP"}}, {"CS", {"cs", "JP"}},
        {"UK", {"uk", "JP"}}};
    const auto found = scripts.find(language);
    return found == scripts.end() ? Script{"en", "JP"} : found->second;
}

PangoContext* SharedContext() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, FALSE);
        return made;
    }();
    return context;
}

cairo_surface_t* Surface(Image& image) {
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                               CAIRO_FORMAT_ARGB32, image.width, image.height,
                                               image.width * 4);
}

/// Quicksand's bold is lighter than that of the fonts behind it.
bool IsSlender(PangoFont* font) {
    return std::string_view(pango_font_family_get_name(
               pango_font_face_get_family(pango_font_get_face(font)))) == "Quicksand";
}

float Units(int pangoUnits) {
    return static_cast<float>(pangoUnits) / PANGO_SCALE;
}

void Insert(PangoAttrList* list, PangoAttribute* attribute, std::size_t from, std::size_t to) {
    attribute->start_index = static_cast<guint>(from);
    attribute->end_index = static_cast<guint>(to);
    pango_attr_list_insert(list, attribute);
}

/// A text cut short by a server or a file must not stop the layout.
std::string Mended(const std::string& text) {
    const std::unique_ptr<gchar, decltype(&g_free)> valid(g_utf8_make_valid(text.c_str(), -1), g_free);
    return valid.get();
}

} // namespace

TextLayout::TextLayout(const std::string& text, const TextStyle& style)
    : m_style(style),
      m_text(style.readsTags ? TaggedText::Parse(Mended(text), style.color)
                             : TaggedText{Mended(text), {{0, style.color}}}),
      m_layout(pango_layout_new(SharedContext()), g_object_unref) {
    PangoLayout* layout = m_layout.get();
    pango_layout_set_text(layout, m_text.plain.c_str(), -1);
    pango_layout_set_alignment(layout, style.align == TextStyle::Align::Centre ? PANGO_ALIGN_CENTER
                                       : style.align == TextStyle::Align::Left ? PANGO_ALIGN_LEFT
                                                                               : PANGO_ALIGN_RIGHT);
    if (style.wraps && style.box.x > 0)
        pango_layout_set_width(layout, static_cast<int>(style.box.x * PANGO_SCALE));
    SetAttributes(style.language.empty() ? TextTable::CurrentLanguage() : style.language);

    const float smallest = style.font * SmallestShare;
    for (LayOut(style.font); !m_measures.fits && m_measures.font > smallest;) {
        // A line that does not wrap can go straight to the size that fits its width.
        const float share = style.wraps || style.box.x <= 0 ? 1 : style.box.x / m_measures.size.x;
        const float font = m_measures.font * (share < 1 ? share : ShrinkStep);
        LayOut(std::max(smallest, std::min(std::floor(font), std::ceil(m_measures.font) - 1)));
    }
    m_measures.margin = std::ceil(style.outline + m_measures.font * 0.3f);
    m_measures.missingGlyphs = pango_layout_get_unknown_glyphs_count(layout);
}

void TextLayout::SetAttributes(const std::string& language) {
    const std::string& plain = m_text.plain;
    const Script script = ScriptOf(language);
    const std::string families =
        std::string("Quicksand,Noto Sans,Noto Sans Thai,Noto Sans Devanagari,Noto Sans CJK ") + script.face +
        ",Noto Sans Symbols2";
    PangoAttrList* list = pango_attr_list_new();
    Insert(list, pango_attr_family_new(families.c_str()), 0, plain.size());
    Insert(list, pango_attr_language_new(pango_language_from_string(script.code)), 0, plain.size());
    // The colours are painted run by run; the attribute is only there to end a run where a colour ends.
    for (std::size_t i = 0; i < m_text.spans.size(); ++i)
        Insert(list, pango_attr_foreground_new(static_cast<guint16>(i), 0, 0), m_text.spans[i].start,
               plain.size());
    // Korean breaks between words, although the rules would allow it after any syllable.
    if (language == "KR" && m_style.wraps)
        for (std::size_t start = 0; start < plain.size();) {
            const std::size_t end = std::min(plain.find_first_of(" \n", start), plain.size());
            if (end > start)
                Insert(list, pango_attr_allow_breaks_new(FALSE), start, end);
            start = end + 1;
        }
    pango_layout_set_attributes(m_layout.get(), list);
    pango_attr_list_unref(list);
}

void TextLayout::LayOut(float font) {
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family_static(description, "Quicksand");
    pango_font_description_set_weight(description, PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(description, font * PANGO_SCALE);
    pango_layout_set_font_description(m_layout.get(), description);
    pango_font_description_free(description);

    PangoRectangle extent;
    pango_layout_get_extents(m_layout.get(), nullptr, &extent);
    const auto lines = static_cast<float>(pango_layout_get_line_count(m_layout.get()));
    m_left = Units(extent.x);
    m_measures.size = {Units(extent.width), lines * font * LineHeight};
    m_measures.font = font;
    // The leading above the first line and below the last may leave the box.
    const float height = m_measures.size.y - font * (LineHeight - 1);
    const Vec2 box = m_style.box;
    m_measures.fits = (box.x <= 0 || m_measures.size.x <= box.x + 0.5f) &&
                      (box.y <= 0 || height <= box.y + 0.5f) && !SplitsAWord();
}

bool TextLayout::SplitsAWord() const {
    PangoLayout* layout = m_layout.get();
    int count = 0;
    const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(layout, &count);
    const char* text = pango_layout_get_text(layout);
    for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
        const int start = static_cast<PangoLayoutLine*>(line->data)->start_index;
        const auto at = static_cast<int>(g_utf8_pointer_to_offset(text, text + start));
        // Pango breaks a word that is wider than the line where it must; such a text is too large.
        if (start > 0 && at < count && !attributes[at].is_line_break)
            return true;
    }
    return false;
}

TextPainting TextLayout::Paint(float pixelScale, std::size_t shownBytes, Image& image) const {
    const Vec2 pixels = (m_measures.size + 2 * m_measures.margin) * pixelScale;
    image = {{}, static_cast<int>(std::ceil(pixels.x)), static_cast<int>(std::ceil(pixels.y)), {}};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    TextPainting painting;
    painting.m_pixelScale = pixelScale;
    painting.m_offset = {m_measures.margin - m_left, m_measures.margin};
    painting.m_outlineWidth = 2 * m_style.outline * m_measures.font / m_style.font;
    painting.m_thickening = m_measures.font * Thickening;
    painting.m_outlineColor = m_style.outlineColor;

    // The outlines are taken here, where the fonts are, on a context like the painting's (Pango leaves out
    // glyphs that fall outside its surface) that paints nothing.
    cairo_surface_t* surface = Surface(image);
    cairo_t* cairo = cairo_create(surface);
    painting.Place(cairo);
    // In pixels, whose fixed-point values Cairo keeps exactly, so that the painting's path is this one.
    const auto taken = [cairo] {
        cairo_save(cairo);
        cairo_identity_matrix(cairo);
        TextPainting::Path path(cairo_copy_path(cairo), cairo_path_destroy);
        cairo_restore(cairo);
        cairo_new_path(cairo);
        return path;
    };
    PangoLayoutIter* iterator = pango_layout_get_iter(m_layout.get());
    float line = 0;
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iterator);
        if (!run) {
            ++line;
            continue;
        }
        PangoRectangle extent;
        pango_layout_iter_get_run_extents(iterator, nullptr, &extent);
        cairo_move_to(cairo, Units(extent.x), (line * LineHeight + Baseline) * m_measures.font);
        const auto start = static_cast<std::size_t>(run->item->offset);
        PangoGlyphString shown = *run->glyphs;
        while (shown.num_glyphs > 0 && start + shown.log_clusters[shown.num_glyphs - 1] >= shownBytes)
            --shown.num_glyphs;
        pango_cairo_glyph_string_path(cairo, run->item->analysis.font, &shown);
        const Color color =
            (std::ranges::upper_bound(m_text.spans, start, {}, &TaggedText::Span::start) - 1)->color;
        painting.m_runs.push_back({taken(), color, IsSlender(run->item->analysis.font)});
    } while (pango_layout_iter_next_run(iterator));
    pango_layout_iter_free(iterator);
    // The outline is the runs' paths one after the other, stroked at once.
    painting.m_outlined = m_style.outline > 0;
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return painting;
}

void TextPainting::Place(cairo_t* cairo) const {
    cairo_scale(cairo, m_pixelScale, m_pixelScale);
    cairo_translate(cairo, m_offset.x, m_offset.y);
}

void TextPainting::Into(Image& image) const {
    cairo_surface_t* surface = Surface(image);
    cairo_t* cairo = cairo_create(surface);
    Place(cairo);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cairo, m_outlineWidth);
    cairo_set_tolerance(cairo, 0.25);
    const auto append = [cairo](const Path& path) {
        cairo_save(cairo);
        cairo_identity_matrix(cairo);
        cairo_append_path(cairo, path.get());
        cairo_restore(cairo);
    };
    const auto use = [cairo](const Color& color) {
        cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
    };

    if (m_outlined) {
        for (const Run& run : m_runs)
            append(run.path);
        use(m_outlineColor);
        cairo_stroke(cairo);
    }
    cairo_set_line_width(cairo, m_thickening);
    for (const Run& run : m_runs) {
        use(run.color);
        append(run.path);
        if (run.thickened)
            cairo_stroke_preserve(cairo);
        cairo_fill(cairo);
    }
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
}

} // namespace ruvenhall
