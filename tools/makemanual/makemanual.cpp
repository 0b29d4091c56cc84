// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the user manual from its HTML source into the PDF the manual icon opens.
// Usage: makemanual <manual.html> <output.pdf>
#include <cstdio>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: makemanual <manual.html> <output.pdf>\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "makemanual: cannot read %s\n", argv[1]);
        return 1;
    }
    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    pdf.setTitle(QStringLiteral("Lexi-Bloc : manuel utilisateur"));
    pdf.setCreator(QStringLiteral("Lexi-Bloc"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
    QTextDocument manual;
    manual.setHtml(QString::fromUtf8(source.readAll()));
    manual.print(&pdf);
    return 0;
}
