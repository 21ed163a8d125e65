// Rich-text messages: any bytes give text and the reader's own tags only,
// never markup taken from the file, and the HTML stays in proportion to the
// input however the groups nest.
#include "fuzz_support.h"

#include "framework/base/rtf_text.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray rtf = fuzz::Bytes(data, size);
    if (!rtf.startsWith("{\\rtf"))
        rtf.prepend("{\\rtf1 ");
    const QString html = MessageTextToHtml(rtf);

    QString withoutOwnTags = html;
    withoutOwnTags.remove(QRegularExpression(QStringLiteral("</?[biu]>|<br>")));
    FUZZ_PROMISE(!withoutOwnTags.contains(u'<') && !withoutOwnTags.contains(u'>'));
    FUZZ_PROMISE(html.size() <= 32 * rtf.size() + 64);
    return 0;
}
