#pragma once

// Spacing and font sizes: fixed on desktop, scaled from the design size on mobile.
struct Dimens {
    double gap_h5, gap_w5, gap_h8, gap_h10, gap_h12, gap_h15, gap_w15, gap_h20, gap_h30, gap_w30, gap_h40,
        gap_w60;

    static constexpr int font_sp10 = 10;
    static constexpr int font_sp12 = 12;
    static constexpr int font_sp14 = 14;
    static constexpr int font_sp15 = 15;
    static constexpr int font_sp16 = 16;
    static constexpr int font_sp17 = 17;
    static constexpr int font_sp18 = 18;
    static constexpr int font_sp24 = 24;

    // Computed once, on first use.
    static const Dimens &get();
    static Dimens forPlatform(bool mobile);
};
