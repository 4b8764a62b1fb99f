<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Kicktab</name>
    <message>
        <source>Kicktab Jリーグ試合結果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結果表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最新順位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>チーム別勝敗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home.Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>連勝連敗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入場者数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示番号 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字：大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字：小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選択行解除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画面キャプチャ.出力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画面キャプチャ.COPY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画面最適化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全セルをコピー(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像として保存…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>再表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>初期画面に設定する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Webサイトを開く</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>別File開く</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>別名で保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>勝敗予想</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>予想画面表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>予想を取り消す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アプリフォルダーを開く</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXE.Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この行に色を付ける</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1行に色を付ける</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>***</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行の色をクリアー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homeのみ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F12：次節&#x3000;F11：前節</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>節</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基準Team：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基準チーム： %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1画面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横2画面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縦2画面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kicktab&#x3000;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Webサイトを貼り付ける</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>貼付け</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読込む結果Fileを指定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結果File (*.KTG);;TEXT (*.txt);;全てのファイル (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像として保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 
  Ver %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>初期画面の設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画面&lt;%1&gt;を初期画面としてセットしました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kicktab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>例外が発生しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  読込ファイル%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  出力ファイル名： %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> アクティブSG=%1  レイアウト番号：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示中の画面がないため、初期画面は変わりません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次回起動時に、初期画面として表示されます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ◎Fontサイズを%1調整します。再起動すると有効になります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ◆Fontサイズを%1調整します。再起動すると有効になります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データフォルダーを作成しました：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 %2行目&#x3000;基準チーム&#x3000;選択完了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出力File名   FormYYYYMMDD_%1.JPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 画面キャプチャをクリップボードにコピーしました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 をデータフォルダーに写しました：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Webアドレスを開けません：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示中の画面がないため、画像は保存できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 画像を保存しました：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 計算を取り消しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation  &lt;%1&gt;  %2年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色付きチーム：上位チーム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画面画像をクリップボードにCOPYしました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H: Homeの勝 (1-0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A: Awayの勝 (0-1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D: ドロー   (0-0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>元画面に反映</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出力File名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>確認</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>処理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前回予想FLを開く</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>予想を保管</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基準チームを勝にする</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像コピー(&amp;G)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日付</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>勝者</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H.得点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A.得点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home順</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away順</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1節</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保管済み予想ファイルを指定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jsm|*.jsm|全てのファイル|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file: %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too large: %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write failed: %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sync failed: %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close failed: %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INP-OPEN出来ません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登録がゼロ件です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GameL-&gt;Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書込み出来ません
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPEN不可</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結果ファイルを開けません
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結果ファイルをデータフォルダーに写せません
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結果ファイルをデータフォルダーに写せません
同じ名前のファイルが多すぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数値が入力されませんでした</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基準チームが指定されていません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>予想得点が範囲外です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List内&#x3000;見つからない</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>予想ファイル&#x3000;OPEN不可</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATA-FL  OPEN不可</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年度（%1）またはカテゴリー（%2）が違います</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入力エラー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルの誤り</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像を作れませんでした</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture cannot be encoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this build draws no pictures (built without Qt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no game of J1, J2 or J3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結果ページを読み込みました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結果ページは前回の取得から変わっていません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結果ページの取得を取り消しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>http:// または https:// で始まるアドレスではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ほかのページを取得しているところです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ネットワークにつながりません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ホスト名が見つかりません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サーバーが接続を拒んだか、接続が途中で切れました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>安全な接続（TLS）を確立できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サーバーの応答：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>転送が多すぎます（転送の繰り返し？）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https から http への転送なので、たどりません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>時間内に応答が終わりません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ページが途中で切れています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ページが大きすぎます（%1 MiB 超）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML のページではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ページの要素の入れ子が深すぎて読めません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ページに試合結果の表がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>試合結果の表に列がありません：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>試合結果が %1 ページより多くのページに分かれています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ページを取得できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ページを読めません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この版はページを取得できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kicktab: tables of one season of the J.League (J1, J2, J3) from its results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For tests: end the program once its first window has been painted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A result file to open (copied into the program&apos;s folder when it lies elsewhere), or the http:// or https:// address of a results page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an empty file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a web address: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a local file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only http:// and https:// addresses can be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one result file or address at a time, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kicktab: %1
Try &apos;kicktab --help&apos; for the options.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kicktab: needs a desktop session (X11 or Wayland), and none could be opened (DISPLAY %1, WAYLAND_DISPLAY %2, QT_QPA_PLATFORM %3).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints one view of a result file as tab-separated text, as the main window&apos;s
&quot;全セルをコピー(&amp;C)&quot; copies it, or draws it into a PNG or SVG picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 the result or prediction file cannot be used, the
page cannot be fetched or read, or a picture cannot be written; 2 usage error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the version and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result file (code page 932 or UTF-8), a saved results page,
the http:// or https:// address of the results page, or - for
standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The division (default J1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The view by its number (--list-views; default 10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The base club of views 40, 113, 120 and 121 (UTF-8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The matchday box, 1-999: view 30&apos;s, and the one views 110-121 stand after (default: the last one played)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View 20 with home games only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Views 12-16: not 0 runs on past the last result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixels per half-width character (default 7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encoding of the output (default utf-8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count a prediction file&apos;s games (*.jsm) first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Views 110, 112: the season before, as the model&apos;s prior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds a fetched page may take, 0.1-600 (default 30)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View 110: runs, 1-100000000 (default 100000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View 110: the simulation&apos;s seed, 0-2^64-1 (default 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zones of views 110, 111, 113, 120, 121, as T1,T3,B3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Say the runs, seed, zones and matchday on standard error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the views: number, menu item and submenu, and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the view as a PNG picture instead of text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the view as an SVG picture instead of text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A chart&apos;s picture width, 200-8000 (default 1200)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A chart&apos;s picture height, 200-8000 (default 800)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (try --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give exactly one result file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad value for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--home-only is for view 20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--width and --height need --png or --svg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--cell-unit and --encoding are for text, not --png or --svg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--width and --height are for a chart view; a grid is drawn whole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the view leaves nothing to draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>順位推移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>勝点累計</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>得点累計</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>失点累計</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>得失点差累計</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>得失点マーク</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>勝敗一覧</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>対戦結果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基準チーム勝敗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基準チーム&#x3000;勝敗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全チーム対戦表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>マーク表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home.Awayマーク</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>得失点表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home.Away得失点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>連勝連敗色表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回数表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>連勝連敗回数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>得失点別試合数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月別成績</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入場観客数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相手表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>順位予測</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>試合予想</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今節の条件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>優勝・残留の条件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>順位推移グラフ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>勝点推移グラフ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>順.Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gm数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gm
数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>勝点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>勝
点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>得点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>失点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>得
失</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>勝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>敗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前節</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今節</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通季</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>〇〇</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>◆◆</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>△△</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上昇</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下降</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home
Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>勝-分-敗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home勝敗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away勝敗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2連勝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3連勝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4連勝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2連敗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3連敗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4連敗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5以上</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0得</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1得</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2得</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3得</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0失</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1失</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2失</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3失</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4以上</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平均人数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>順位&#x3000;チーム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>試合</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>残り</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大勝点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最高-最低</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>期待勝点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 得失点 （%1から%2）&#x3000;上段：得点&#x3000;下段：失点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>対戦結果&#x3000;第%1節</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1節%2
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未試合</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>優勝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1位以内</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>残留</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 全勝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>順位予測（%1回・seed %2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>順位予測（%1回・seed %2・予想を反映）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>確定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>—</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>他力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>消滅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>残留確定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自力残留</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>降格確定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>得失点差次第</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>負</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>勝か分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分か負</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>勝か負</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>どの結果でも</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  SW:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;12 試合実施順 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;13 試合実施順</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;14 試合実施順</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;15 試合実施順</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;16 得失点マーク   得点：00000     失点：*****</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 20  〇：勝&#x3000;◆：負&#x3000;△：引き分け</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 30  指定節の対戦結果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 40  基準チームの結果 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> エラー！&#x3000;＜基準チーム：選択なし＞チームの行をダブルクリックし、再度メニューで指定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;41  「上昇」「下降」は、2試合目が1試合目と比べ良かったか悪かったか、を示す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  50  試合実施順</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  51 得失点表示&#x3000;（上段：得点&#x3000;下段：失点）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;60 試合実施順の獲得勝点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 61 連勝および連敗の回数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  70 得失点別試合数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  90 月別成績  勝敗表示・得点・失点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  100 入場観客数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  101 入場観客数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 数字は％。—：起こり得ない&#x3000;確定：必ずそうなる（勝点のみで判定）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 確定：どの結果でも圏内&#x3000;自力：残り全勝なら圏内&#x3000;他力：他チームの結果次第&#x3000;消滅：圏内の可能性なし&#x3000;M：確定に要る勝点（全勝：全勝が必要、勝点のみで判定）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 計算中です…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 太線：基準チーム&#x3000;点線：予想を反映した部分&#x3000;帯：優勝・上位・降格圏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 太線：基準チーム&#x3000;点線：予想を反映した部分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>順位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>試合（実施順）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>破線：予想を含む</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
