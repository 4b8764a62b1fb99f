<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Kicktab</name>
    <message>
        <source>Kicktab Jリーグ試合結果</source>
        <translation>Kicktab J.League results</translation>
    </message>
    <message>
        <source>結果表示</source>
        <translation>Views</translation>
    </message>
    <message>
        <source>最新順位</source>
        <translation>Latest standings</translation>
    </message>
    <message>
        <source>チーム別勝敗</source>
        <translation>Results by club</translation>
    </message>
    <message>
        <source>Home.Away</source>
        <translation>Home.Away</translation>
    </message>
    <message>
        <source>連勝連敗</source>
        <translation>Streaks</translation>
    </message>
    <message>
        <source>入場者数</source>
        <translation>Attendance</translation>
    </message>
    <message>
        <source>表示番号 %1</source>
        <translation>View number %1</translation>
    </message>
    <message>
        <source>画面</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>文字：大</source>
        <translation>Text: larger</translation>
    </message>
    <message>
        <source>文字：小</source>
        <translation>Text: smaller</translation>
    </message>
    <message>
        <source>選択行解除</source>
        <translation>Clear row marks</translation>
    </message>
    <message>
        <source>画面キャプチャ.出力</source>
        <translation>Screen capture to file</translation>
    </message>
    <message>
        <source>画面キャプチャ.COPY</source>
        <translation>Screen capture to clipboard</translation>
    </message>
    <message>
        <source>画面最適化</source>
        <translation>Fit window to view</translation>
    </message>
    <message>
        <source>全セルをコピー(&amp;C)</source>
        <translation>&amp;Copy all cells</translation>
    </message>
    <message>
        <source>画像として保存…</source>
        <translation>Save as picture…</translation>
    </message>
    <message>
        <source>再表示</source>
        <translation>Redisplay</translation>
    </message>
    <message>
        <source>初期画面に設定する</source>
        <translation>Set as start view</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Webサイトを開く</source>
        <translation>Open the web site</translation>
    </message>
    <message>
        <source>別File開く</source>
        <translation>Open another file</translation>
    </message>
    <message>
        <source>別名で保存</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>勝敗予想</source>
        <translation>Predictions</translation>
    </message>
    <message>
        <source>予想画面表示</source>
        <translation>Show the prediction window</translation>
    </message>
    <message>
        <source>予想を取り消す</source>
        <translation>Cancel the predictions</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>アプリフォルダーを開く</source>
        <translation>Open the program folder</translation>
    </message>
    <message>
        <source>EXE.Path</source>
        <translation>EXE.Path</translation>
    </message>
    <message>
        <source>この行に色を付ける</source>
        <translation>Colour this row</translation>
    </message>
    <message>
        <source>%1行に色を付ける</source>
        <translation>Colour row %1</translation>
    </message>
    <message>
        <source>***</source>
        <translation>***</translation>
    </message>
    <message>
        <source>行の色をクリアー</source>
        <translation>Clear row colours</translation>
    </message>
    <message>
        <source>Homeのみ</source>
        <translation>Home only</translation>
    </message>
    <message>
        <source>&lt;%1&gt;</source>
        <translation>&lt;%1&gt;</translation>
    </message>
    <message>
        <source>F12：次節&#x3000;F11：前節</source>
        <translation>F12: next matchday  F11: previous matchday</translation>
    </message>
    <message>
        <source>節</source>
        <translation>MD</translation>
    </message>
    <message>
        <source>基準Team：</source>
        <translation>Base club:</translation>
    </message>
    <message>
        <source>基準チーム： %1</source>
        <translation>Base club: %1</translation>
    </message>
    <message>
        <source>%1年</source>
        <translation>Season %1</translation>
    </message>
    <message>
        <source>1画面</source>
        <translation>1 grid</translation>
    </message>
    <message>
        <source>横2画面</source>
        <translation>2 wide</translation>
    </message>
    <message>
        <source>縦2画面</source>
        <translation>2 tall</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kicktab&#x3000;</source>
        <translation>Kicktab </translation>
    </message>
    <message>
        <source>Webサイトを貼り付ける</source>
        <translation>Paste the web page</translation>
    </message>
    <message>
        <source>貼付け</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>読込む結果Fileを指定</source>
        <translation>Choose the result file to read</translation>
    </message>
    <message>
        <source>結果File (*.KTG);;TEXT (*.txt);;全てのファイル (*.*)</source>
        <translation>Result files (*.KTG);;Text (*.txt);;All files (*.*)</translation>
    </message>
    <message>
        <source>画像として保存</source>
        <translation>Save as picture</translation>
    </message>
    <message>
        <source>%1 
  Ver %2</source>
        <translation>%1 
  Ver %2</translation>
    </message>
    <message>
        <source>初期画面の設定</source>
        <translation>Start view</translation>
    </message>
    <message>
        <source>画面&lt;%1&gt;を初期画面としてセットしました</source>
        <translation>View &lt;%1&gt; is now the start view</translation>
    </message>
    <message>
        <source>Kicktab</source>
        <translation>Kicktab</translation>
    </message>
    <message>
        <source>例外が発生しました</source>
        <translation>An exception occurred</translation>
    </message>
    <message>
        <source>  読込ファイル%1</source>
        <translation>  File read: %1</translation>
    </message>
    <message>
        <source>  出力ファイル名： %1</source>
        <translation>  Output file name: %1</translation>
    </message>
    <message>
        <source> アクティブSG=%1  レイアウト番号：%2</source>
        <translation> Active SG=%1  Layout number: %2</translation>
    </message>
    <message>
        <source>表示中の画面がないため、初期画面は変わりません</source>
        <translation>No view is shown, so the start view stays as it was</translation>
    </message>
    <message>
        <source>次回起動時に、初期画面として表示されます</source>
        <translation>It will be shown as the start view at the next start</translation>
    </message>
    <message>
        <source> ◎Fontサイズを%1調整します。再起動すると有効になります。</source>
        <translation> ◎Font size adjusted by %1. It takes effect after a restart.</translation>
    </message>
    <message>
        <source> ◆Fontサイズを%1調整します。再起動すると有効になります。</source>
        <translation> ◆Font size adjusted by %1. It takes effect after a restart.</translation>
    </message>
    <message>
        <source>データフォルダーを作成しました：%1</source>
        <translation>Created the data folder: %1</translation>
    </message>
    <message>
        <source> %1 %2行目&#x3000;基準チーム&#x3000;選択完了</source>
        <translation> %1 row %2  base club chosen</translation>
    </message>
    <message>
        <source>出力File名   FormYYYYMMDD_%1.JPG</source>
        <translation>Output file name   FormYYYYMMDD_%1.JPG</translation>
    </message>
    <message>
        <source> 画面キャプチャをクリップボードにコピーしました</source>
        <translation> Copied a screen capture to the clipboard</translation>
    </message>
    <message>
        <source> %1 をデータフォルダーに写しました：%2</source>
        <translation> Copied %1 into the data folder: %2</translation>
    </message>
    <message>
        <source> Webアドレスを開けません：%1</source>
        <translation> Cannot open the web address: %1</translation>
    </message>
    <message>
        <source>表示中の画面がないため、画像は保存できません</source>
        <translation>No view is shown, so no picture can be saved</translation>
    </message>
    <message>
        <source> 画像を保存しました：%1</source>
        <translation> Saved the picture: %1</translation>
    </message>
    <message>
        <source> 計算を取り消しました</source>
        <translation> Calculation cancelled</translation>
    </message>
    <message>
        <source>Simulation  &lt;%1&gt;  %2年</source>
        <translation>Simulation  &lt;%1&gt;  %2</translation>
    </message>
    <message>
        <source>色付きチーム：上位チーム</source>
        <translation>Coloured clubs: the top clubs</translation>
    </message>
    <message>
        <source>画面画像をクリップボードにCOPYしました</source>
        <translation>Copied the window picture to the clipboard</translation>
    </message>
    <message>
        <source>H: Homeの勝 (1-0)</source>
        <translation>H: home win (1-0)</translation>
    </message>
    <message>
        <source>A: Awayの勝 (0-1)</source>
        <translation>A: away win (0-1)</translation>
    </message>
    <message>
        <source>D: ドロー   (0-0)</source>
        <translation>D: draw     (0-0)</translation>
    </message>
    <message>
        <source>元画面に反映</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>出力File名</source>
        <translation>Output file name</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>処理</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>前回予想FLを開く</source>
        <translation>Open saved predictions</translation>
    </message>
    <message>
        <source>予想を保管</source>
        <translation>Save the predictions</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>基準チームを勝にする</source>
        <translation>Base club wins</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>画像コピー(&amp;G)</source>
        <translation>Copy as &amp;picture</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>&#x3000; &#x3000;＜勝敗予想の入力方法＞
「H.得点」または「A.得点」をダブルクリック
数字入力も可能
文字入力する場合
&#x3000;&apos;H&apos;入力：Homeが1-0で勝つ
&#x3000;&apos;A&apos;入力：Awayが0-1で勝つ
&#x3000;&apos;D&apos;入力：0-0の引分け

「基準チームを勝にする」は、
&#x3000;基準チームを変更しMenuから実行
&#x3000;複数回可

Helpの消し方
&#x3000;&#x3000;メニュー[Help]</source>
        <translation>    &lt;How to enter predictions&gt;
Double-click &quot;H.Goals&quot; or &quot;A.Goals&quot;
Numbers can be typed too
Letters:
  &apos;H&apos;: home wins 1-0
  &apos;A&apos;: away wins 0-1
  &apos;D&apos;: 0-0 draw

&quot;Base club wins&quot;:
  change the base club, then choose it
  in the menu; as often as you like

To hide this help
    menu [Help]</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Away</translation>
    </message>
    <message>
        <source>勝者</source>
        <translation>Winner</translation>
    </message>
    <message>
        <source>H.得点</source>
        <translation>H.Goals</translation>
    </message>
    <message>
        <source>A.得点</source>
        <translation>A.Goals</translation>
    </message>
    <message>
        <source>Home順</source>
        <translation>Home rk</translation>
    </message>
    <message>
        <source>Away順</source>
        <translation>Away rk</translation>
    </message>
    <message>
        <source>Seq</source>
        <translation>Seq</translation>
    </message>
    <message>
        <source>%1節</source>
        <translation>MD%1</translation>
    </message>
    <message>
        <source>保管済み予想ファイルを指定</source>
        <translation>Choose a saved predictions file</translation>
    </message>
    <message>
        <source>jsm|*.jsm|全てのファイル|*.*</source>
        <translation>jsm|*.jsm|All files|*.*</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>cannot open %1: %2</translation>
    </message>
    <message>
        <source>not a regular file: %1: %2</source>
        <translation>not a regular file: %1: %2</translation>
    </message>
    <message>
        <source>too large: %1: %2</source>
        <translation>too large: %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>cannot create %1: %2</translation>
    </message>
    <message>
        <source>write failed: %1: %2</source>
        <translation>write failed: %1: %2</translation>
    </message>
    <message>
        <source>sync failed: %1: %2</source>
        <translation>sync failed: %1: %2</translation>
    </message>
    <message>
        <source>close failed: %1: %2</source>
        <translation>close failed: %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>cannot replace %1: %2</translation>
    </message>
    <message>
        <source>INP-OPEN出来ません</source>
        <translation>Cannot open the result file</translation>
    </message>
    <message>
        <source>登録がゼロ件です。</source>
        <translation>No game is registered.</translation>
    </message>
    <message>
        <source>GameL-&gt;Count</source>
        <translation>GameL-&gt;Count</translation>
    </message>
    <message>
        <source>書込み出来ません
%1</source>
        <translation>Cannot write
%1</translation>
    </message>
    <message>
        <source>OPEN不可</source>
        <translation>Cannot open</translation>
    </message>
    <message>
        <source>結果ファイルを開けません
%1</source>
        <translation>Cannot open the result file
%1</translation>
    </message>
    <message>
        <source>結果ファイルをデータフォルダーに写せません
%1</source>
        <translation>Cannot copy the result file into the data folder
%1</translation>
    </message>
    <message>
        <source>結果ファイルをデータフォルダーに写せません
同じ名前のファイルが多すぎます</source>
        <translation>Cannot copy the result file into the data folder
Too many files have the same name</translation>
    </message>
    <message>
        <source>数値が入力されませんでした</source>
        <translation>No number was entered</translation>
    </message>
    <message>
        <source>基準チームが指定されていません</source>
        <translation>No base club is chosen</translation>
    </message>
    <message>
        <source>予想得点が範囲外です</source>
        <translation>The predicted score is out of range</translation>
    </message>
    <message>
        <source>List内&#x3000;見つからない</source>
        <translation>Not found in the list</translation>
    </message>
    <message>
        <source>予想ファイル&#x3000;OPEN不可</source>
        <translation>Cannot open the predictions file</translation>
    </message>
    <message>
        <source>DATA-FL  OPEN不可</source>
        <translation>DATA-FL  cannot open</translation>
    </message>
    <message>
        <source>年度（%1）またはカテゴリー（%2）が違います</source>
        <translation>The season (%1) or the division (%2) differs</translation>
    </message>
    <message>
        <source>入力エラー</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>ファイルの誤り</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>画像を作れませんでした</source>
        <translation>The picture could not be made</translation>
    </message>
    <message>
        <source>the picture cannot be encoded</source>
        <translation>the picture cannot be encoded</translation>
    </message>
    <message>
        <source>this build draws no pictures (built without Qt)</source>
        <translation>this build draws no pictures (built without Qt)</translation>
    </message>
    <message>
        <source>no game of J1, J2 or J3</source>
        <translation>no game of J1, J2 or J3</translation>
    </message>
    <message>
        <source>%1 の %2 行目は「日本語名&lt;TAB&gt;表示名」ではないので読みません</source>
        <translation>%1, line %2: not &quot;Japanese name&lt;TAB&gt;shown name&quot;, left out</translation>
    </message>
    <message>
        <source>結果ページを読み込みました</source>
        <translation>Read the results page</translation>
    </message>
    <message>
        <source>結果ページは前回の取得から変わっていません</source>
        <translation>The results page has not changed since it was last fetched</translation>
    </message>
    <message>
        <source>結果ページの取得を取り消しました</source>
        <translation>Fetching the results page was cancelled</translation>
    </message>
    <message>
        <source>http:// または https:// で始まるアドレスではありません</source>
        <translation>Not an address that starts with http:// or https://</translation>
    </message>
    <message>
        <source>ほかのページを取得しているところです</source>
        <translation>Another page is being fetched</translation>
    </message>
    <message>
        <source>ネットワークにつながりません</source>
        <translation>No network connection</translation>
    </message>
    <message>
        <source>ホスト名が見つかりません</source>
        <translation>Host name not found</translation>
    </message>
    <message>
        <source>サーバーが接続を拒んだか、接続が途中で切れました</source>
        <translation>The server refused the connection, or the connection broke off</translation>
    </message>
    <message>
        <source>安全な接続（TLS）を確立できません</source>
        <translation>Cannot make a secure (TLS) connection</translation>
    </message>
    <message>
        <source>サーバーの応答：%1</source>
        <translation>The server answered: %1</translation>
    </message>
    <message>
        <source>転送が多すぎます（転送の繰り返し？）</source>
        <translation>Too many redirects (a redirect loop?)</translation>
    </message>
    <message>
        <source>https から http への転送なので、たどりません</source>
        <translation>A redirect from https to http, not followed</translation>
    </message>
    <message>
        <source>時間内に応答が終わりません</source>
        <translation>No complete answer in time</translation>
    </message>
    <message>
        <source>ページが途中で切れています</source>
        <translation>The page is cut off</translation>
    </message>
    <message>
        <source>ページが大きすぎます（%1 MiB 超）</source>
        <translation>The page is too large (over %1 MiB)</translation>
    </message>
    <message>
        <source>HTML のページではありません</source>
        <translation>Not an HTML page</translation>
    </message>
    <message>
        <source>ページの要素の入れ子が深すぎて読めません</source>
        <translation>The page nests its elements too deeply to be read</translation>
    </message>
    <message>
        <source>ページに試合結果の表がありません</source>
        <translation>The page has no table of results</translation>
    </message>
    <message>
        <source>試合結果の表に列がありません：%1</source>
        <translation>The table of results lacks columns: %1</translation>
    </message>
    <message>
        <source>試合結果が %1 ページより多くのページに分かれています</source>
        <translation>The results are split over more than %1 pages</translation>
    </message>
    <message>
        <source>ページを取得できません</source>
        <translation>Cannot fetch the page</translation>
    </message>
    <message>
        <source>ページを読めません</source>
        <translation>Cannot read the page</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>この版はページを取得できません</source>
        <translation>This build cannot fetch pages</translation>
    </message>
    <message>
        <source>Kicktab: tables of one season of the J.League (J1, J2, J3) from its results.</source>
        <translation>Kicktab: tables of one season of the J.League (J1, J2, J3) from its results.</translation>
    </message>
    <message>
        <source>For tests: end the program once its first window has been painted.</source>
        <translation>For tests: end the program once its first window has been painted.</translation>
    </message>
    <message>
        <source>A result file to open (copied into the program&apos;s folder when it lies elsewhere), or the http:// or https:// address of a results page.</source>
        <translation>A result file to open (copied into the program&apos;s folder when it lies elsewhere), or the http:// or https:// address of a results page.</translation>
    </message>
    <message>
        <source>an empty file name</source>
        <translation>an empty file name</translation>
    </message>
    <message>
        <source>not a web address: %1</source>
        <translation>not a web address: %1</translation>
    </message>
    <message>
        <source>not a local file: %1</source>
        <translation>not a local file: %1</translation>
    </message>
    <message>
        <source>only http:// and https:// addresses can be read: %1</source>
        <translation>only http:// and https:// addresses can be read: %1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>one result file or address at a time, not %1</source>
        <translation>one result file or address at a time, not %1</translation>
    </message>
    <message>
        <source>kicktab: %1
Try &apos;kicktab --help&apos; for the options.
</source>
        <translation>kicktab: %1
Try &apos;kicktab --help&apos; for the options.
</translation>
    </message>
    <message>
        <source>kicktab: needs a desktop session (X11 or Wayland), and none could be opened (DISPLAY %1, WAYLAND_DISPLAY %2, QT_QPA_PLATFORM %3).
</source>
        <translation>kicktab: needs a desktop session (X11 or Wayland), and none could be opened (DISPLAY %1, WAYLAND_DISPLAY %2, QT_QPA_PLATFORM %3).
</translation>
    </message>
    <message>
        <source>Prints one view of a result file as tab-separated text, as the main window&apos;s
&quot;全セルをコピー(&amp;C)&quot; copies it, or draws it into a PNG or SVG picture.</source>
        <translation>Prints one view of a result file as tab-separated text, as the main window&apos;s
&quot;Copy all cells&quot; copies it, or draws it into a PNG or SVG picture.</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 the result or prediction file cannot be used, the
page cannot be fetched or read, or a picture cannot be written; 2 usage error.</source>
        <translation>Exit status: 0 done; 1 the result or prediction file cannot be used, the
page cannot be fetched or read, or a picture cannot be written; 2 usage error.</translation>
    </message>
    <message>
        <source>Print the version and exit</source>
        <translation>Print the version and exit</translation>
    </message>
    <message>
        <source>The result file (code page 932 or UTF-8), a saved results page,
the http:// or https:// address of the results page, or - for
standard input</source>
        <translation>The result file (code page 932 or UTF-8), a saved results page,
the http:// or https:// address of the results page, or - for
standard input</translation>
    </message>
    <message>
        <source>The division (default J1)</source>
        <translation>The division (default J1)</translation>
    </message>
    <message>
        <source>The view by its number (--list-views; default 10)</source>
        <translation>The view by its number (--list-views; default 10)</translation>
    </message>
    <message>
        <source>The base club of views 40, 113, 120 and 121: the league&apos;s name (UTF-8) or the club&apos;s English name</source>
        <translation>The base club of views 40, 113, 120 and 121: the league&apos;s name (UTF-8) or the club&apos;s English name</translation>
    </message>
    <message>
        <source>The matchday box, 1-999: view 30&apos;s, and the one views 110-121 stand after (default: the last one played)</source>
        <translation>The matchday box, 1-999: view 30&apos;s, and the one views 110-121 stand after (default: the last one played)</translation>
    </message>
    <message>
        <source>View 20 with home games only</source>
        <translation>View 20 with home games only</translation>
    </message>
    <message>
        <source>Views 12-16: not 0 runs on past the last result</source>
        <translation>Views 12-16: not 0 runs on past the last result</translation>
    </message>
    <message>
        <source>Pixels per half-width character (default 7)</source>
        <translation>Pixels per half-width character (default 7)</translation>
    </message>
    <message>
        <source>The encoding of the output (default utf-8)</source>
        <translation>The encoding of the output (default utf-8)</translation>
    </message>
    <message>
        <source>Count a prediction file&apos;s games (*.jsm) first</source>
        <translation>Count a prediction file&apos;s games (*.jsm) first</translation>
    </message>
    <message>
        <source>Views 110, 112: the season before, as the model&apos;s prior</source>
        <translation>Views 110, 112: the season before, as the model&apos;s prior</translation>
    </message>
    <message>
        <source>Seconds a fetched page may take, 0.1-600 (default 30)</source>
        <translation>Seconds a fetched page may take, 0.1-600 (default 30)</translation>
    </message>
    <message>
        <source>View 110: runs, 1-100000000 (default 100000)</source>
        <translation>View 110: runs, 1-100000000 (default 100000)</translation>
    </message>
    <message>
        <source>View 110: the simulation&apos;s seed, 0-2^64-1 (default 1)</source>
        <translation>View 110: the simulation&apos;s seed, 0-2^64-1 (default 1)</translation>
    </message>
    <message>
        <source>Zones of views 110, 111, 113, 120, 121, as T1,T3,B3</source>
        <translation>Zones of views 110, 111, 113, 120, 121, as T1,T3,B3</translation>
    </message>
    <message>
        <source>Say the runs, seed, zones and matchday on standard error</source>
        <translation>Say the runs, seed, zones and matchday on standard error</translation>
    </message>
    <message>
        <source>List the views: number, menu item and submenu, and exit</source>
        <translation>List the views: number, menu item and submenu, and exit</translation>
    </message>
    <message>
        <source>Draw the view as a PNG picture instead of text</source>
        <translation>Draw the view as a PNG picture instead of text</translation>
    </message>
    <message>
        <source>Draw the view as an SVG picture instead of text</source>
        <translation>Draw the view as an SVG picture instead of text</translation>
    </message>
    <message>
        <source>A chart&apos;s picture width, 200-8000 (default 1200)</source>
        <translation>A chart&apos;s picture width, 200-8000 (default 1200)</translation>
    </message>
    <message>
        <source>A chart&apos;s picture height, 200-8000 (default 800)</source>
        <translation>A chart&apos;s picture height, 200-8000 (default 800)</translation>
    </message>
    <message>
        <source>%1 (try --help)</source>
        <translation>%1 (try --help)</translation>
    </message>
    <message>
        <source>give exactly one result file</source>
        <translation>give exactly one result file</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>bad value for %1</source>
        <translation>bad value for %1</translation>
    </message>
    <message>
        <source>--home-only is for view 20</source>
        <translation>--home-only is for view 20</translation>
    </message>
    <message>
        <source>--width and --height need --png or --svg</source>
        <translation>--width and --height need --png or --svg</translation>
    </message>
    <message>
        <source>--cell-unit and --encoding are for text, not --png or --svg</source>
        <translation>--cell-unit and --encoding are for text, not --png or --svg</translation>
    </message>
    <message>
        <source>--width and --height are for a chart view; a grid is drawn whole</source>
        <translation>--width and --height are for a chart view; a grid is drawn whole</translation>
    </message>
    <message>
        <source>%1: the view leaves nothing to draw</source>
        <translation>%1: the view leaves nothing to draw</translation>
    </message>
    <message>
        <source>順位推移</source>
        <translation>Rank history</translation>
    </message>
    <message>
        <source>勝点累計</source>
        <translation>Cumulative points</translation>
    </message>
    <message>
        <source>得点累計</source>
        <translation>Cumulative goals for</translation>
    </message>
    <message>
        <source>失点累計</source>
        <translation>Cumulative goals against</translation>
    </message>
    <message>
        <source>得失点差累計</source>
        <translation>Cumulative goal difference</translation>
    </message>
    <message>
        <source>得失点マーク</source>
        <translation>Goal marks</translation>
    </message>
    <message>
        <source>勝敗一覧</source>
        <translation>Results list</translation>
    </message>
    <message>
        <source>対戦結果</source>
        <translation>Matchday results</translation>
    </message>
    <message>
        <source>基準チーム勝敗</source>
        <translation>Base club results</translation>
    </message>
    <message>
        <source>基準チーム&#x3000;勝敗</source>
        <translation>Base club  results</translation>
    </message>
    <message>
        <source>全チーム対戦表</source>
        <translation>Head to head, all clubs</translation>
    </message>
    <message>
        <source>マーク表示</source>
        <translation>Marks</translation>
    </message>
    <message>
        <source>Home.Awayマーク</source>
        <translation>Home.Away marks</translation>
    </message>
    <message>
        <source>得失点表示</source>
        <translation>Goals</translation>
    </message>
    <message>
        <source>Home.Away得失点</source>
        <translation>Home.Away goals</translation>
    </message>
    <message>
        <source>色表示</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>連勝連敗色表示</source>
        <translation>Streaks in colour</translation>
    </message>
    <message>
        <source>回数表示</source>
        <translation>Counts</translation>
    </message>
    <message>
        <source>連勝連敗回数</source>
        <translation>Streak counts</translation>
    </message>
    <message>
        <source>得失点別試合数</source>
        <translation>Games by goals</translation>
    </message>
    <message>
        <source>月別成績</source>
        <translation>Monthly record</translation>
    </message>
    <message>
        <source>入場観客数</source>
        <translation>Attendances</translation>
    </message>
    <message>
        <source>相手表示</source>
        <translation>By opponent</translation>
    </message>
    <message>
        <source>順位予測</source>
        <translation>Rank outlook</translation>
    </message>
    <message>
        <source>試合予想</source>
        <translation>Game odds</translation>
    </message>
    <message>
        <source>今節の条件</source>
        <translation>Conditions this matchday</translation>
    </message>
    <message>
        <source>優勝・残留の条件</source>
        <translation>Title and survival conditions</translation>
    </message>
    <message>
        <source>順位推移グラフ</source>
        <translation>Rank chart</translation>
    </message>
    <message>
        <source>勝点推移グラフ</source>
        <translation>Points chart</translation>
    </message>
    <message>
        <source>順.Team</source>
        <translation>Pos.Club</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Gm数</source>
        <translation>GP</translation>
    </message>
    <message>
        <source>Gm
数</source>
        <translation>GP</translation>
    </message>
    <message>
        <source>勝点</source>
        <translation>Pts</translation>
    </message>
    <message>
        <source>勝
点</source>
        <translation>Pts</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>GF</translation>
    </message>
    <message>
        <source>失点</source>
        <translation>GA</translation>
    </message>
    <message>
        <source>差</source>
        <translation>GD</translation>
    </message>
    <message>
        <source>得
失</source>
        <translation>GF
GA</translation>
    </message>
    <message>
        <source>勝</source>
        <translation>W</translation>
    </message>
    <message>
        <source>分</source>
        <translation>D</translation>
    </message>
    <message>
        <source>敗</source>
        <translation>L</translation>
    </message>
    <message>
        <source>前節</source>
        <translation>Last MD</translation>
    </message>
    <message>
        <source>今節</source>
        <translation>This MD</translation>
    </message>
    <message>
        <source>通季</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>〇〇</source>
        <translation>WW</translation>
    </message>
    <message>
        <source>◆◆</source>
        <translation>LL</translation>
    </message>
    <message>
        <source>△△</source>
        <translation>DD</translation>
    </message>
    <message>
        <source>上昇</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下降</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Home
Away</source>
        <translation>Home
Away</translation>
    </message>
    <message>
        <source>勝-分-敗</source>
        <translation>W-D-L</translation>
    </message>
    <message>
        <source>Home勝敗</source>
        <translation>Home W-D-L</translation>
    </message>
    <message>
        <source>Away勝敗</source>
        <translation>Away W-D-L</translation>
    </message>
    <message>
        <source>2連勝</source>
        <translation>2 W</translation>
    </message>
    <message>
        <source>3連勝</source>
        <translation>3 W</translation>
    </message>
    <message>
        <source>4連勝</source>
        <translation>4 W</translation>
    </message>
    <message>
        <source>2連敗</source>
        <translation>2 L</translation>
    </message>
    <message>
        <source>3連敗</source>
        <translation>3 L</translation>
    </message>
    <message>
        <source>4連敗</source>
        <translation>4 L</translation>
    </message>
    <message>
        <source>5以上</source>
        <translation>5+</translation>
    </message>
    <message>
        <source>0得</source>
        <translation>0 GF</translation>
    </message>
    <message>
        <source>1得</source>
        <translation>1 GF</translation>
    </message>
    <message>
        <source>2得</source>
        <translation>2 GF</translation>
    </message>
    <message>
        <source>3得</source>
        <translation>3 GF</translation>
    </message>
    <message>
        <source>0失</source>
        <translation>0 GA</translation>
    </message>
    <message>
        <source>1失</source>
        <translation>1 GA</translation>
    </message>
    <message>
        <source>2失</source>
        <translation>2 GA</translation>
    </message>
    <message>
        <source>3失</source>
        <translation>3 GA</translation>
    </message>
    <message>
        <source>4以上</source>
        <translation>4+</translation>
    </message>
    <message>
        <source>平均人数</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>順位&#x3000;チーム</source>
        <translation>Pos. Club</translation>
    </message>
    <message>
        <source>試合</source>
        <translation>Played</translation>
    </message>
    <message>
        <source>残り</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>最大勝点</source>
        <translation>Max pts</translation>
    </message>
    <message>
        <source>最高-最低</source>
        <translation>Best-worst</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>期待勝点</source>
        <translation>Exp. pts</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1位</source>
        <translation>#%1</translation>
    </message>
    <message>
        <source> 得失点 （%1から%2）&#x3000;上段：得点&#x3000;下段：失点</source>
        <translation> Goals (%1 to %2)  top: scored  bottom: conceded</translation>
    </message>
    <message>
        <source>対戦結果&#x3000;第%1節</source>
        <translation>Matchday %1 results</translation>
    </message>
    <message>
        <source>%1節%2
%3</source>
        <translation>MD%1%2
%3</translation>
    </message>
    <message>
        <source>未試合</source>
        <translation>Not played</translation>
    </message>
    <message>
        <source>優勝</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>%1位以内</source>
        <translation>Top %1</translation>
    </message>
    <message>
        <source>残留</source>
        <translation>Stay up</translation>
    </message>
    <message>
        <source>%1 全勝</source>
        <translation>%1 win all</translation>
    </message>
    <message>
        <source>確定</source>
        <translation>Clinched</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>自力</source>
        <translation>In own hands</translation>
    </message>
    <message>
        <source>他力</source>
        <translation>Needs help</translation>
    </message>
    <message>
        <source>消滅</source>
        <translation>Eliminated</translation>
    </message>
    <message>
        <source>残留確定</source>
        <translation>Safe</translation>
    </message>
    <message>
        <source>自力残留</source>
        <translation>Safety in own hands</translation>
    </message>
    <message>
        <source>降格確定</source>
        <translation>Relegated</translation>
    </message>
    <message>
        <source>得失点差次第</source>
        <translation>Goal difference decides</translation>
    </message>
    <message>
        <source>負</source>
        <translation>L</translation>
    </message>
    <message>
        <source>勝か分</source>
        <translation>W or D</translation>
    </message>
    <message>
        <source>分か負</source>
        <translation>D or L</translation>
    </message>
    <message>
        <source>勝か負</source>
        <translation>W or L</translation>
    </message>
    <message>
        <source>どの結果でも</source>
        <translation>Any result</translation>
    </message>
    <message>
        <source>  SW:%1</source>
        <translation>  SW:%1</translation>
    </message>
    <message>
        <source>&#x3000;12 試合実施順 </source>
        <translation>  12 In order of play </translation>
    </message>
    <message>
        <source>&#x3000;13 試合実施順</source>
        <translation>  13 In order of play</translation>
    </message>
    <message>
        <source>&#x3000;14 試合実施順</source>
        <translation>  14 In order of play</translation>
    </message>
    <message>
        <source>&#x3000;15 試合実施順</source>
        <translation>  15 In order of play</translation>
    </message>
    <message>
        <source>&#x3000;16 得失点マーク   得点：00000     失点：*****</source>
        <translation>  16 Goal marks   scored: 00000     conceded: *****</translation>
    </message>
    <message>
        <source> 20  〇：勝&#x3000;◆：負&#x3000;△：引き分け</source>
        <translation> 20  〇: win  ◆: loss  △: draw</translation>
    </message>
    <message>
        <source> 30  指定節の対戦結果</source>
        <translation> 30  Results of the chosen matchday</translation>
    </message>
    <message>
        <source> 40  基準チームの結果 %1</source>
        <translation> 40  Results of the base club %1</translation>
    </message>
    <message>
        <source> エラー！&#x3000;＜基準チーム：選択なし＞チームの行をダブルクリックし、再度メニューで指定</source>
        <translation> Error!  &lt;Base club: none chosen&gt; Double-click a club&apos;s row, then choose the view again in the menu</translation>
    </message>
    <message>
        <source>&#x3000;41  「上昇」「下降」は、2試合目が1試合目と比べ良かったか悪かったか、を示す</source>
        <translation>  41  &quot;Up&quot; and &quot;Down&quot; tell whether the second game went better or worse than the first</translation>
    </message>
    <message>
        <source>  50  試合実施順</source>
        <translation>  50  In order of play</translation>
    </message>
    <message>
        <source>  51 得失点表示&#x3000;（上段：得点&#x3000;下段：失点）</source>
        <translation>  51 Goals  (top: scored  bottom: conceded)</translation>
    </message>
    <message>
        <source>&#x3000;60 試合実施順の獲得勝点</source>
        <translation>  60 Points won, in order of play</translation>
    </message>
    <message>
        <source> 61 連勝および連敗の回数</source>
        <translation> 61 How often each club won and lost in a row</translation>
    </message>
    <message>
        <source>  70 得失点別試合数</source>
        <translation>  70 Games by goals</translation>
    </message>
    <message>
        <source>  90 月別成績  勝敗表示・得点・失点</source>
        <translation>  90 Monthly record  results, goals for, goals against</translation>
    </message>
    <message>
        <source>  100 入場観客数</source>
        <translation>  100 Attendances</translation>
    </message>
    <message>
        <source>  101 入場観客数</source>
        <translation>  101 Attendances</translation>
    </message>
    <message>
        <source> 計算中です…</source>
        <translation> Calculating…</translation>
    </message>
    <message>
        <source>順位</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>試合（実施順）</source>
        <translation>Games (in order of play)</translation>
    </message>
    <message>
        <source>破線：予想を含む</source>
        <translation>Dashed: includes predictions</translation>
    </message>
    <message>
        <source>The language of the table&apos;s words and of --help (default: the locale&apos;s, ja for ja_*, C and POSIX, else en)</source>
        <translation>The language of the table&apos;s words and of --help (default: the locale&apos;s, ja for ja_*, C and POSIX, else en)</translation>
    </message>
    <message>
        <source>第%1節終了時点</source>
        <translation>after matchday %1</translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Webから結果を取得</source>
        <translation>Fetch results from the web</translation>
    </message>
    <message>
        <source>シーズンを選んで取得…</source>
        <translation>Choose a season and fetch…</translation>
    </message>
    <message>
        <source>起動時に取得</source>
        <translation>Fetch at start</translation>
    </message>
    <message>
        <source>シーズンを選んで取得</source>
        <translation>Choose a season and fetch</translation>
    </message>
    <message>
        <source>年度</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>カテゴリー</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>取得</source>
        <translation>Fetch</translation>
    </message>
    <message>
        <source>Webから取得</source>
        <translation>Fetch from the web</translation>
    </message>
    <message>
        <source> 結果を取得しています：%1</source>
        <translation> Fetching the results: %1</translation>
    </message>
    <message>
        <source> 結果を取得しています（%2 KB）：%1</source>
        <translation> Fetching the results (%2 KB): %1</translation>
    </message>
    <message>
        <source> %2試合を取得しました：%1</source>
        <translation> Fetched %2 games: %1</translation>
    </message>
    <message>
        <source> 前回の取得から変わっていません：%1</source>
        <translation> Unchanged since the last fetch: %1</translation>
    </message>
    <message>
        <source> 取得を取り消しました：%1</source>
        <translation> Fetch cancelled: %1</translation>
    </message>
    <message>
        <source> 結果を取得できません（%1）：%2</source>
        <translation> Cannot fetch the results (%1): %2</translation>
    </message>
    <message>
        <source>Webアドレスではありません</source>
        <translation>not a web address</translation>
    </message>
    <message>
        <source>ほかの取得が続いています</source>
        <translation>another fetch is running</translation>
    </message>
    <message>
        <source>サーバーの名前が見つかりません</source>
        <translation>server name not found</translation>
    </message>
    <message>
        <source>サーバーにつながりません</source>
        <translation>cannot reach the server</translation>
    </message>
    <message>
        <source>安全な接続ができません</source>
        <translation>no secure connection</translation>
    </message>
    <message>
        <source>サーバーの応答</source>
        <translation>the server answered</translation>
    </message>
    <message>
        <source>転送が多すぎます</source>
        <translation>too many redirects</translation>
    </message>
    <message>
        <source>httpsからhttpへの転送には従いません</source>
        <translation>a redirect from https to http is not followed</translation>
    </message>
    <message>
        <source>時間内に応答がありません</source>
        <translation>no answer in time</translation>
    </message>
    <message>
        <source>ページが32MiBを超えています</source>
        <translation>the page is over 32 MiB</translation>
    </message>
    <message>
        <source>HTMLのページではありません</source>
        <translation>not an HTML page</translation>
    </message>
    <message>
        <source>ページの入れ子が深すぎます</source>
        <translation>the page nests too deeply</translation>
    </message>
    <message>
        <source>結果の表に列がありません：%1</source>
        <translation>the table of results lacks columns: %1</translation>
    </message>
    <message>
        <source>ページが50を超えて続いています</source>
        <translation>the results run over more than 50 pages</translation>
    </message>
    <message>
        <source>取得に失敗しました</source>
        <translation>the fetch failed</translation>
    </message>
    <message>
        <source> 結果ファイルがありません：%1</source>
        <translation> No result file: %1</translation>
    </message>
    <message>
        <source>Jリーグの試合結果を読み込みましょう</source>
        <translation>Let&apos;s read the J.League&apos;s results</translation>
    </message>
    <message>
        <source>試合結果を読み込むと、順位表・勝敗表・順位推移・優勝や降格の条件などを表示します。
結果はJリーグの公式データサイトから取得できます（シーズンは「File」→「シーズンを選んで取得…」で選べます）。</source>
        <translation>Once the results are read, Kicktab shows the standings, the results lists, the rank history, the conditions for the title and relegation and more.
The results can be fetched from the league&apos;s official data site (choose the season in &quot;File&quot; → &quot;Choose a season and fetch…&quot;).</translation>
    </message>
    <message>
        <source>今シーズンの結果を取得</source>
        <translation>Fetch this season&apos;s results</translation>
    </message>
    <message>
        <source>公式データサイトから今年の結果を読み込みます</source>
        <translation>Reads this year&apos;s results from the official data site</translation>
    </message>
    <message>
        <source>結果ファイルを開く…</source>
        <translation>Open a result file…</translation>
    </message>
    <message>
        <source>保存してある結果ファイル（.KTG）を開きます</source>
        <translation>Opens a saved result file (.KTG)</translation>
    </message>
    <message>
        <source>サンプルで試す</source>
        <translation>Try the sample</translation>
    </message>
    <message>
        <source>2025年のJ1全試合で試します</source>
        <translation>Try it with every J1 game of 2025</translation>
    </message>
    <message>
        <source> サンプルの結果ファイルを写しました：%1</source>
        <translation> Copied the sample result file: %1</translation>
    </message>
    <message>
        <source> サンプルの結果ファイルが見つかりません：%1</source>
        <translation> The sample result file is not found: %1</translation>
    </message>
    <message>
        <source>勝%</source>
        <translation>W%</translation>
    </message>
    <message>
        <source>分%</source>
        <translation>D%</translation>
    </message>
    <message>
        <source>負%</source>
        <translation>L%</translation>
    </message>
    <message>
        <source>最多スコア</source>
        <translation>Likeliest</translation>
    </message>
    <message>
        <source>埋めた予想</source>
        <translation>Filled in</translation>
    </message>
    <message>
        <source>予想スコアで埋める</source>
        <translation>Fill in likeliest scores</translation>
    </message>
    <message>
        <source>結果ファイルがありません（%1）</source>
        <translation>no result file (%1)</translation>
    </message>
    <message>
        <source>フォルダです。結果ファイルを指定してください</source>
        <translation>a folder; give a result file</translation>
    </message>
    <message>
        <source>通常のファイルではありません。結果ファイルを指定してください</source>
        <translation>not a regular file; give a result file</translation>
    </message>
    <message>
        <source>結果ファイルとしては大きすぎます（%1 MiBまで）</source>
        <translation>too large for a result file (at most %1 MiB)</translation>
    </message>
    <message>
        <source>結果ファイルを読めません（%1）</source>
        <translation>cannot read the result file (%1)</translation>
    </message>
    <message>
        <source>標準入力を読めません（%1）</source>
        <translation>cannot read standard input (%1)</translation>
    </message>
    <message>
        <source>このファイルには%1の試合がありません。あるのは %2 の試合です</source>
        <translation>this file has no game of %1; it has games of %2</translation>
    </message>
    <message>
        <source>このファイルには試合の行がありません</source>
        <translation>this file has no game lines</translation>
    </message>
    <message>
        <source>今節の条件（%1）</source>
        <translation>Conditions this matchday (%1)</translation>
    </message>
    <message>
        <source>チーム</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>圏</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>決まる</source>
        <translation>Decided</translation>
    </message>
    <message>
        <source>条件</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>第%1節で決まる条件</source>
        <translation>Conditions decided on matchday %1</translation>
    </message>
    <message>
        <source>%1 %2：%3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>結果の出ていない試合はもうありません</source>
        <translation>No game is left without a result</translation>
    </message>
    <message>
        <source>第%1節は結果の出ていない試合が%2を超えるため調べていません</source>
        <translation>Matchday %1 has more than %2 games without a result, so it is not examined</translation>
    </message>
    <message>
        <source>第%1節の結果だけで決まることはありません</source>
        <translation>Nothing is decided by the results of matchday %1 alone</translation>
    </message>
    <message>
        <source> 確定・残留確定：その結果なら以後の結果に関係なく決まる&#x3000;消滅・降格確定：その結果なら可能性がなくなる&#x3000;得失点差次第：勝点で並んで残りの試合がなく得失点差などで決まる（勝点のみで判定）</source>
        <translation> Clinched, Safe: decided by that result whatever follows  Eliminated, Relegated: no chance left after that result  Goal difference decides: level on points with no game left, goal difference and the rest decide (judged by points alone)</translation>
    </message>
    <message>
        <source>試合日</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>ホーム</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>アウェイ</source>
        <translation>Away</translation>
    </message>
    <message>
        <source>期待得点(H)</source>
        <translation>xG (H)</translation>
    </message>
    <message>
        <source>期待得点(A)</source>
        <translation>xG (A)</translation>
    </message>
    <message>
        <source>予想 %1</source>
        <translation>Pred. %1</translation>
    </message>
    <message>
        <source> 勝%・分%・負%：ホームから見た確率&#x3000;予想：反映した予想のスコア</source>
        <translation> W%, D%, L%: chances seen from the home side  Pred.: the score of a prediction counted</translation>
    </message>
    <message>
        <source> 勝%・分%・負%：ホームから見た確率（前シーズンの成績も加味）&#x3000;予想：反映した予想のスコア</source>
        <translation> W%, D%, L%: chances seen from the home side (last season counted too)  Pred.: the score of a prediction counted</translation>
    </message>
    <message>
        <source>再計算</source>
        <translation>Recompute</translation>
    </message>
    <message>
        <source>%1 は既にあります。置き換えますか？</source>
        <translation>%1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>この大きさではグラフが読めません。%1×%2ピクセル以上で保存してください</source>
        <translation>The chart cannot be read at this size. Save it at %1×%2 pixels or larger</translation>
    </message>
    <message>
        <source>--zones %1: %2 has %3 clubs, too few for that zone</source>
        <translation>--zones %1: %2 has %3 clubs, too few for that zone</translation>
    </message>
    <message>
        <source>残留（%1位以内）</source>
        <translation>Stay up (top %1)</translation>
    </message>
    <message>
        <source>順位予測（%1回のシミュレーション）</source>
        <translation>Rank outlook (%1 simulated seasons)</translation>
    </message>
    <message>
        <source>順位予測（%1回のシミュレーション・予想を反映）</source>
        <translation>Rank outlook (%1 simulated seasons, with predictions)</translation>
    </message>
    <message>
        <source>%1万</source>
        <translation>%1 × 10,000</translation>
    </message>
    <message>
        <source>%1億</source>
        <translation>%1 × 100,000,000</translation>
    </message>
    <message>
        <source> 数字は％。—：起こり得ない&#x3000;確定（緑）：必ずそうなる（勝点で判定、全日程を終えた同勝点は公式順位）</source>
        <translation> Figures are %.  —: cannot happen  Clinched (green): certain (judged by points; clubs level after every game by the official order)</translation>
    </message>
    <message>
        <source> 確定：どの結果でも圏内&#x3000;自力：残り全勝なら圏内&#x3000;他力：他チームの結果次第&#x3000;消滅：圏内の可能性なし&#x3000;M：確定に要る勝点（全勝：全勝が必要、日程を終えた同勝点は公式順位）</source>
        <translation> Clinched: in the zone whatever the results  In own hands: in the zone by winning every game left  Needs help: depends on other clubs&apos; results  Eliminated: cannot reach the zone  M: the points still needed to clinch (win all: every game must be won; clubs level after every game by the official order)</translation>
    </message>
    <message>
        <source> 太線：基準チーム&#x3000;破線：予想を反映した部分&#x3000;帯：優勝・上位・降格圏&#x3000;クラブ名か線をクリック：強調（もう一度か余白で解除）</source>
        <translation> Thick line: base club  Dashed: with predictions  Bands: title, top places, relegation  Click a club&apos;s name or line: highlight (again or on empty space: clear)</translation>
    </message>
    <message>
        <source> 太線：基準チーム&#x3000;破線：予想を反映した部分</source>
        <translation> Thick line: base club  Dashed: with predictions</translation>
    </message>
    <message>
        <source>引分け</source>
        <translation>Draw</translation>
    </message>
</context>
</TS>
