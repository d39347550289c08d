#pragma once
// Resource ids of zvquorelUI.dll. Shared by the resource scripts and the code that loads them,
// so every number is written once.

// Dialog templates.
#define IDD_QUOREL_DIALOG 102
#define IDD_REMINDER 130
#define IDD_PROGRESS 15002

// Controls of the registration dialog (template 102).
#define IDC_BROWSER_PLACEHOLDER 1010
#define IDC_PROGRESS_BAR 1022
#define IDC_BOTTOM_BAND 1025
#define IDC_STATUS_TEXT 1028

// Controls of the progress window (template 15002).
#define IDC_PROGRESS_DLG_BAR 15001
#define IDC_PROGRESS_DLG_TEXT 15007
#define IDC_PROGRESS_DLG_ANIMATION 15008
#define IDC_PROGRESS_DLG_CANCEL 15009
#define IDC_PROGRESS_DLG_PERCENT 15010

// Icons and bitmaps.
#define IDI_QUOREL 137
#define IDB_BOTTOM_BAND 166
#define IDB_MARQUEE_FRAMES 501

// HTML pages (RT_HTML).
#define IDR_HTML_CONNECTING 104
#define IDR_HTML_REMINDER 131
#define IDR_HTML_NO_CONNECTION 133
#define IDR_HTML_INVITATION 175
#define IDR_HTML_RETRY_ONLY 177
#define IDR_HTML_PRODUCT_INFO 178
#define IDR_HTML_BLANK 185

// Images of the pages (resource type "PNG").
#define IDR_PNG_BANNER 176
#define IDR_PNG_BANNER_RTL 183
#define IDR_PNG_PICTURE 184

// Strings of the registration dialog and the browser control.
#define IDS_CAPTION_PREFIX 2001
#define IDS_STATUS_CONNECTING 2002
#define IDS_STATUS_TRANSFERRING 2003
#define IDS_STATUS_DONE 2004

// Strings of the in-house dialogs: error texts, the fallback format, the progress window.
#define IDS_ERROR_FFFD 502
#define IDS_ERROR_FFFC 503
#define IDS_ERROR_FFFE 504
#define IDS_ERROR_FFFB 505
#define IDS_ERROR_FFFA 506
#define IDS_ERROR_UNKNOWN_CODE 507
#define IDS_ERROR_NONE 508
#define IDS_ERROR_FFF9 509
#define IDS_ERROR_FFF8 511
#define IDS_PROGRESS_CANCEL 514
#define IDS_PROGRESS_STOP 516
#define IDS_PROGRESS_CANCELLING 517
#define IDS_PROGRESS_INITIAL_TEXT 518
